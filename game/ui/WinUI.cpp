/*
 * Runs the win screen from LevelCompleteSignal to the request for the next level. The signal
 * schedules ShowView, which resets the widgets, opens the view and grows the panel. When that
 * tween ends, the final-score panel receives a callback that reveals the continue button, or the
 * button appears directly if there is no such panel. Its click hides the view and fires
 * LevelLoadNextSignal.
 */
#include "game/ui/WinUI.h"

#include "engine/tween/Tweens.h"
#include "game/GameConfig.h"
#include "game/StorageManager.h"
#include "game/ui/IFinalScoreUI.h"

namespace Tovik {

using namespace Zelbo;

void WinUI::Describe(Engine::TypeBuilder<WinUI>& t) {
    t.Inject("_signalBus", &WinUI::_signalBus);
    t.Inject("_gameConfig", &WinUI::_gameConfig);
    t.Inject("_storageManager", &WinUI::_storageManager);
    t.Listen<LevelCompleteSignal, &WinUI::OnLevelComplete>();
    t.Field("victoryPnlOpenDuration", &WinUI::victoryPnlOpenDuration);
    t.Field("view", &WinUI::view);
    t.Field("levelCompleteText", &WinUI::levelCompleteText);
    t.Field("levelText", &WinUI::levelText);
    t.Field("winButton", &WinUI::winButton);
    t.Field("victoryPnl", &WinUI::victoryPnl);
    t.Method("ShowView", &WinUI::ShowView);
    t.Method("WinButtonClick", &WinUI::WinButtonClick);
}

void WinUI::Start() {
    IFinalScoreUI* found = Object()->GetComponentInChildren<IFinalScoreUI>(false);
    // The panel is kept as a component reference, and FinalScoreUI casts it back to the interface
    // on each use, giving nullptr once the reference is empty.
    _finalScoreUI = Engine::Ref<Engine::SceneComponent>(dynamic_cast<Engine::SceneComponent*>(found));
}

IFinalScoreUI* WinUI::FinalScoreUI() const {
    return dynamic_cast<IFinalScoreUI*>(_finalScoreUI.Get());
}

void WinUI::OnEnable() {
    _click = winButton->onClick.Add([this] { WinButtonClick(); });
}

void WinUI::OnDisable() {
    if (winButton) winButton->onClick.Remove(_click);
}

void WinUI::OnLevelComplete(const LevelCompleteSignal&) {
    ShowWinView();
}

void WinUI::ShowWinView() {
    // ShowView is called by name, so this string must match the one registered in Describe.
    Invoke("ShowView", _gameConfig->visualSettings.showWinUIAfter);
}

void WinUI::ShowView() {
    Engine::SceneObject* button = winButton->Object();
    // The button stays inactive until the score panel has finished, so the player cannot continue
    // halfway through the sequence.
    button->SetActive(false);
    levelText->SetText("LEVEL " + std::to_string(_storageManager->CurrentLevel()) + " COMPLETE");
    button->SetLocalScale(Engine::Vec3(0));
    victoryPnl->SetLocalScale(Engine::Vec3(0));
    // The score is read when the screen opens, not when the signal arrives, so after a delay it
    // includes points added by other listeners, such as the blade's bonus.
    if (IFinalScoreUI* panel = FinalScoreUI())
        panel->Prepare(_storageManager->CurrentEntity(), _storageManager->CurrentScore());
    view->Show();
    levelCompleteText->Restart();
    Engine::Ref<Engine::SceneObject> buttonRef(button);
    Engine::Tweens::ScaleTo(victoryPnl.Get(), 1.0f, victoryPnlOpenDuration)
        .SetEase(Engine::Ease::InCirc)
        .OnComplete([this, buttonRef] {
            auto activate = [buttonRef] {
                if (buttonRef) buttonRef->SetActive(true);
            };
            if (IFinalScoreUI* panel = FinalScoreUI())
                panel->Show(activate);
            else
                activate();
        });
}

void WinUI::WinButtonClick() {
    // The view is hidden before the signal goes out, so listeners that load the next level find
    // this screen already closing.
    view->Hide(true);
    _signalBus->Fire(LevelLoadNextSignal{});
}

ZELBO_COMPONENT(WinUI, "Tovik.WinUI");

}  // namespace Tovik
