#pragma once
// The level-complete screen: opens showWinUIAfter seconds after the level is won, grows its victory
// panel, lets the final-score panel count the result up, and only then offers its continue button,
// which asks for the next level.
#include "engine/core/SceneComponent.h"
#include "engine/di/SignalHub.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIText.h"
#include "engine/ui/UITextAnimation.h"
#include "engine/ui/UIView.h"
#include "game/LevelSignals.h"

namespace Zelbo {
class StorageManager;
struct GameConfig;
}  // namespace Zelbo

namespace Tovik {

class IFinalScoreUI;

class WinUI : public Engine::SceneComponent {
public:
    float victoryPnlOpenDuration = 0.5f;
    Engine::Ref<Engine::UIView> view;
    Engine::Ref<Engine::UITextAnimation> levelCompleteText;
    Engine::Ref<Engine::UIText> levelText;
    Engine::Ref<Engine::UIButton> winButton;
    Engine::Ref<Engine::SceneObject> victoryPnl;

    static void Describe(Engine::TypeBuilder<WinUI>& t);
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnLevelComplete(const Zelbo::LevelCompleteSignal& signal);
    /// Schedules ShowView after the configured delay.
    void ShowWinView();
    /// The win sequence.
    void ShowView();
    void WinButtonClick();
    /// The final-score panel found before the first frame, or nullptr.
    IFinalScoreUI* FinalScoreUI() const;

private:
    Engine::SignalHub* _signalBus = nullptr;            // injected
    Zelbo::GameConfig* _gameConfig = nullptr;           // injected
    Zelbo::StorageManager* _storageManager = nullptr;   // injected
    Engine::Ref<Engine::SceneComponent> _finalScoreUI;  // an IFinalScoreUI
    Engine::CallbackList<>::Handle _click = 0;
};

}  // namespace Tovik
