/*
 * Plays the win panel as a chain in which each stage starts from the previous one's completion
 * callback: the panel scales open, the two counters run up, then coins spray out and fly to the
 * counter icon. Prepare has to run before Show, because Show grows the panel from the zero scale
 * and counts up to the final values that Prepare left behind. CurrencyUpdateSignal goes out once
 * per landed coin, or once at once when the score is too small for a coin.
 */
#include "game/ui/FinalScoreUI.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/scene/Instantiate.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UICanvas.h"
#include "engine/ui/UIRect.h"
#include "game/HapticsManager.h"
#include "game/PresentationSignals.h"
#include "game/ui/CurrencyUI.h"
#include "game/ui/UIUtils.h"

namespace Tovik {

using namespace Zelbo;

void FinalScoreUI::Describe(Engine::TypeBuilder<FinalScoreUI>& t) {
    t.Inject("_utils", &FinalScoreUI::_utils);
    t.Field("scorePnlOpenDuration", &FinalScoreUI::scorePnlOpenDuration);
    t.Field("spreadFactor", &FinalScoreUI::spreadFactor);
    t.Field("entityText", &FinalScoreUI::entityText);
    t.Field("scoreText", &FinalScoreUI::scoreText);
    t.Field("currencyTransform", &FinalScoreUI::currencyTransform);
    t.Field("finalCurrencyTransform", &FinalScoreUI::finalCurrencyTransform);
    t.Field("currencyTemplate", &FinalScoreUI::currencyTemplate);
    t.Inject("_signalBus", &FinalScoreUI::_signalBus);
    t.Inject("_hapticsManager", &FinalScoreUI::_hapticsManager);
}

void FinalScoreUI::SetEntityScore(int value) {
    _entityScore = value;
    entityText->SetText("x" + std::to_string(value));
}

// The label is looked up on the animated text's own object; without one the value is still stored
// and nothing is drawn.
void FinalScoreUI::SetCurrentScore(int value) {
    _currentScore = value;
    if (auto* text = scoreText->Object()->GetComponent<Engine::UIText>())
        text->SetText(std::to_string(value));
}

void FinalScoreUI::Prepare(int entityScore, int currentScore) {
    SetEntityScore(0);
    SetCurrentScore(0);
    _finalEntityScore = entityScore;
    _finalCurrentScore = currentScore;
    Object()->SetLocalScale(Engine::Vec3(0));
}

void FinalScoreUI::Show(std::function<void()> onComplete) {
    Engine::Tweens::ScaleTo(Object(), 1.0f, scorePnlOpenDuration).OnComplete([this, onComplete] {
        // Both counts run side by side once the panel is open; only the score count leads on to
        // the coins.
        StartRoutine(_utils->IncrementScore(
            _entityScore, _finalEntityScore, 0.5f, [this](int v) { SetEntityScore(v); }, nullptr));
        StartRoutine(_utils->IncrementScore(
            _currentScore, _finalCurrentScore, 0.25f, [this](int v) { SetCurrentScore(v); },
            [this, onComplete] {
                // The caller is told before the coins start, so it does not wait for their flight.
                if (onComplete) onComplete();
                CollectCoins(_finalCurrentScore, 10);
            }));
    });
    // Outside the callback, so the text animation starts together with the panel's growth.
    scoreText->Restart();
}

void FinalScoreUI::CollectCoins(int coins, int scale) {
    // Guards the division below; this exit fires no signal.
    if (scale == 0) return;
    // Integer division drops the remainder: at scale 10, a score of 57 gives 5 coins, 9 gives
    // none, and 250 gives 25, which the cap cuts to 20.
    const int n = coins / scale;
    if (n < 1) {
        // No coin to fly: the counter catches up with the credited balance at once.
        _signalBus->Fire(CurrencyUpdateSignal{});
        return;
    }
    const int count = std::min(n, MAX_COINS);
    // The spray is measured in canvas units; positions are screen pixels.
    const Engine::UIRect* rect = Object()->GetComponent<Engine::UIRect>();
    const Engine::UICanvas* canvas = rect ? rect->Canvas() : nullptr;
    // Without a rect or canvas one unit counts as one pixel. At a scale factor of 2, a spread of
    // 100 reaches up to 200 pixels each way.
    const float pixels = canvas ? canvas->ScaleFactor() : 1.0f;
    for (int i = 0; i < count; ++i) {
        Engine::SceneObject* coin = Engine::Instantiate(currencyTemplate, currencyTransform->Position(),
                                                        Engine::Quat(1, 0, 0, 0), Object());
        if (!coin) return;
        const float dx = Engine::Random::Range(-spreadFactor, spreadFactor);
        const float dy = Engine::Random::Range(-spreadFactor, spreadFactor);
        const Engine::Vec3 start = coin->Position();
        Engine::Ref<Engine::SceneObject> coinRef(coin);
        // The random delay of up to half a second staggers the coins.
        Engine::Tweens::MoveTo(coin, start + Engine::Vec3(dx, dy, 0) * pixels, 0.5f)
            .SetDelay(Engine::Random::Range(0.0f, 0.5f))
            .OnComplete([this, coinRef] {
                // The target is read when the second leg begins, so the coin heads for where the
                // icon is by then.
                if (!coinRef || !finalCurrencyTransform) return;
                Engine::Tweens::MoveTo(coinRef.Get(), finalCurrencyTransform->Position(), 0.5f)
                    .OnComplete([this, coinRef] { CoinArrived(coinRef); });
            });
    }
}

void FinalScoreUI::CoinArrived(const Engine::Ref<Engine::SceneObject>& coin) {
    PunchIcon(finalCurrencyTransform.Get());
    _hapticsManager->PlayHaptic(HapticKind::Success);
    if (coin) coin->Destroy();
    _signalBus->Fire(CurrencyUpdateSignal{});
}

ZELBO_COMPONENT(FinalScoreUI, "Tovik.FinalScoreUI");

}  // namespace Tovik
