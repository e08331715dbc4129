/*
 * Keeps the on-screen coin counter in step with the stored balance. The balance is credited before
 * a coin starts to fly, so the counter subtracts the coins in flight and lets each amount through
 * on arrival. Arrivals fire CurrencyUpdateSignal, which this class also listens to, and that
 * starts the count-up. Level signals refresh, hide or show the view.
 */
#include "game/ui/CurrencyUI.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Instantiate.h"
#include "engine/tween/Tweens.h"
#include "game/GameConfig.h"
#include "game/LevelSignals.h"
#include "game/StorageManager.h"
#include "game/ui/UIUtils.h"

namespace Tovik {

using namespace Zelbo;

void CurrencyUI::Describe(Engine::TypeBuilder<CurrencyUI>& t) {
    t.Inject("_signalBus", &CurrencyUI::_signalBus);
    t.Inject("_gameConfig", &CurrencyUI::_gameConfig);
    t.Inject("_storageManager", &CurrencyUI::_storageManager);
    t.Inject("_utils", &CurrencyUI::_utils);
    t.Listen<CurrencyUpdateSignal, &CurrencyUI::UpdateCurrency>();
    t.Listen<LevelLoadSignal, &CurrencyUI::UpdateCurrencyInstant>();
    t.Listen<LevelStartSignal, &CurrencyUI::HideCurrency>();
    t.Listen<LevelCompleteSignal, &CurrencyUI::ShowCurrency>();
    t.Listen<LevelFailSignal, &CurrencyUI::ShowCurrency>();
    t.Listen<CurrencyAddPopupSignal, &CurrencyUI::AddCurrencyPopup>();
    t.Field("currencyText", &CurrencyUI::currencyText);
    t.Field("currencyView", &CurrencyUI::currencyView);
    t.Field("currencyTemplate", &CurrencyUI::currencyTemplate);
    t.Field("finalCurrencyTransform", &CurrencyUI::finalCurrencyTransform);
}

void CurrencyUI::Awake() {
    _camera = Engine::Camera::Main();
}

void CurrencyUI::OnEnable() {
    UpdateCurrencyInstant();
}

void CurrencyUI::SetCurrency(int value) {
    // Count-up steps also come through here, so _currency is the number on screen and the next
    // count starts from it.
    _currency = value;
    currencyText->SetText(UIUtils::MakeKmb(value));
}

int CurrencyUI::Shown() const {
    // With 120 stored and a coin worth 20 still flying this gives 100; once the coin lands it
    // gives 120.
    return _storageManager->Currency() - _inFlight;
}

void CurrencyUI::UpdateCurrency() {
    StartRoutine(_utils->IncrementScore(
        _currency, Shown(), 0.1f, [this](int v) { SetCurrency(v); }, nullptr));
}

void CurrencyUI::UpdateCurrencyInstant() {
    // Shows the view whatever the settings say; a level start hides it again when the in-game
    // counter is turned off.
    currencyView->Show();
    SetCurrency(Shown());
}

void CurrencyUI::HideCurrency() {
    if (!_gameConfig->visualSettings.showCurrencyUiInGame) currencyView->Hide();
}

void CurrencyUI::ShowCurrency() {
    if (!_gameConfig->visualSettings.showCurrencyUiInGame) currencyView->Show();
}

Engine::Vec3 CurrencyUI::ToScreen(const Engine::Vec3& world) {
    // The level's camera may come up after this scene; look again when there was none at creation.
    if (!_camera) _camera = Engine::Camera::Main();
    if (_camera) return _camera->WorldToScreenPoint(world);
    Engine::Log::Warning("CurrencyUI on '" + Object()->Path() +
                         "': no main camera, the coin starts at the world point");
    return world;
}

void PunchIcon(Engine::SceneObject* icon) {
    if (!icon) return;
    // Resets the size so that a punch begun while the last one is still running starts from normal
    // scale.
    icon->SetLocalScale(Engine::Vec3(1));
    Engine::Ref<Engine::SceneObject> target(icon);
    Engine::Tweens::ScaleTo(icon, 1.25f, 0.2f).OnComplete([target] {
        // The icon is checked again because it may have been destroyed while it grew.
        if (target) Engine::Tweens::ScaleTo(target.Get(), 1.0f, 0.2f);
    });
}

void CurrencyUI::AddCurrencyPopup(const CurrencyAddPopupSignal& signal) {
    // The sender has credited the coins already (once, so that a coin in flight is never lost); the
    // counter holds them back until their coin arrives.
    const int value = signal.CurrencyValue;
    // Without popups nothing is held back, so the counter goes straight on to the new balance.
    if (!_gameConfig->visualSettings.showCurrencyPopup) {
        _signalBus->Fire(CurrencyUpdateSignal{});
        return;
    }
    Engine::SceneObject* coin = Engine::Instantiate(currencyTemplate, ToScreen(signal.WorldPosition),
                                                    Engine::Quat(1, 0, 0, 0), Object());
    if (!coin) return;
    // Added only once a coin exists, because the completion below is the one place that takes the
    // amount off again.
    _inFlight += value;
    Engine::Ref<Engine::SceneObject> coinRef(coin);
    // The destination is read once at launch, so a coin does not follow an icon that moves during
    // the flight.
    Engine::Tweens::MoveTo(coin, finalCurrencyTransform->Position(),
                           _gameConfig->visualSettings.currencyMoveTime)
        .SetEase(_gameConfig->visualSettings.currencyPopupEase)
        .OnComplete([this, coinRef, value] {
            // Must come before the signal, whose handler reads Shown(): with 50 stored and 10 in
            // flight, the other order could count to 40 and not 50.
            _inFlight -= value;
            PunchIcon(finalCurrencyTransform.Get());
            if (coinRef) coinRef->Destroy();
            _signalBus->Fire(CurrencyUpdateSignal{});
        });
}

ZELBO_COMPONENT(CurrencyUI, "Tovik.CurrencyUI");

}  // namespace Tovik
