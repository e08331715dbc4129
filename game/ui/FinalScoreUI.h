#pragma once
// The final-score panel inside the win screen: grows open, counts the level's entity score and score up
// from zero, then sprays coin icons that fly into the coin counter, each arrival with a Success pulse.
#include "engine/core/FieldCodec.h"
#include "engine/core/SceneComponent.h"
#include "engine/di/SignalHub.h"
#include "engine/ui/UIText.h"
#include "engine/ui/UITextAnimation.h"
#include "game/ui/IFinalScoreUI.h"

namespace Zelbo {
class HapticsManager;
}

namespace Tovik {

class UIUtils;

class FinalScoreUI : public Engine::SceneComponent, public IFinalScoreUI {
public:
    /// At most this many coins fly per win, whatever the score.
    static constexpr int MAX_COINS = 20;

    float scorePnlOpenDuration = 1.0f;
    /// Half-width of the random coin spray, in canvas units.
    float spreadFactor = 100;
    Engine::Ref<Engine::UIText> entityText;
    /// An animated text; its label shows CurrentScore.
    Engine::Ref<Engine::UITextAnimation> scoreText;
    Engine::Ref<Engine::SceneObject> currencyTransform;
    Engine::Ref<Engine::SceneObject> finalCurrencyTransform;
    Engine::TemplateRef currencyTemplate;

    static void Describe(Engine::TypeBuilder<FinalScoreUI>& t);

    int EntityScore() const { return _entityScore; }
    /// Shows "x" and the value ("x3").
    void SetEntityScore(int value);
    int CurrentScore() const { return _currentScore; }
    void SetCurrentScore(int value);

    void Prepare(int entityScore, int currentScore) override;
    void Show(std::function<void()> onComplete) override;
    /// Sprays coins / scale coins (at most MAX_COINS, none below one) that fly into the counter.
    void CollectCoins(int coins, int scale);

private:
    void CoinArrived(const Engine::Ref<Engine::SceneObject>& coin);

    UIUtils* _utils = nullptr;  // injected
    int _finalEntityScore = 0;
    int _finalCurrentScore = 0;
    int _entityScore = 0;
    int _currentScore = 0;
    Engine::SignalHub* _signalBus = nullptr;           // injected
    Zelbo::HapticsManager* _hapticsManager = nullptr;  // injected
};

}  // namespace Tovik
