#pragma once
// The level-failed screen: opens showLoseUIAfter seconds after the failure, grows its panel, then offers
// its button, which asks for the same level again.
#include "engine/core/SceneComponent.h"
#include "engine/di/SignalHub.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UITextAnimation.h"
#include "engine/ui/UIView.h"

namespace Zelbo {
class StorageManager;
struct GameConfig;
}  // namespace Zelbo

namespace Tovik {

class LoseUI : public Engine::SceneComponent {
public:
    Engine::Ref<Engine::SceneObject> losePnl;
    Engine::Ref<Engine::UIView> view;
    /// An animated text; its label receives "LEVEL n FAIL".
    Engine::Ref<Engine::UITextAnimation> levelCompleteText;
    /// Despite its name it retries the same level.
    Engine::Ref<Engine::UIButton> loadNextButton;

    static void Describe(Engine::TypeBuilder<LoseUI>& t);
    void OnEnable() override;
    void OnDisable() override;

    /// Schedules ShowView after the configured delay.
    void ShowViewAfter();
    /// The lose sequence.
    void ShowView();
    void LoseButtonClick();

private:
    Engine::SignalHub* _signalBus = nullptr;           // injected
    Zelbo::GameConfig* _gameConfig = nullptr;          // injected
    Zelbo::StorageManager* _storageManager = nullptr;  // injected
    Engine::CallbackList<>::Handle _click = 0;
};

}  // namespace Tovik
