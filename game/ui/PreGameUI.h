#pragma once
// The start screen: names the level ("LEVEL 7") and hides itself when the level starts, whether from its
// start button or from any other source of the level start.
#include "engine/core/SceneComponent.h"
#include "engine/di/SignalHub.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIText.h"
#include "engine/ui/UIView.h"

namespace Zelbo {
class StorageManager;
}

namespace Tovik {

class PreGameUI : public Engine::SceneComponent {
public:
    Engine::Ref<Engine::UIView> view;
    Engine::Ref<Engine::UIText> levelText;
    Engine::Ref<Engine::UIButton> startButton;

    static void Describe(Engine::TypeBuilder<PreGameUI>& t);
    void OnEnable() override;
    void OnDisable() override;

    void SetPreGameUI();
    /// The start button: fires the level start once, then hides the screen.
    void StartGame();
    /// Any level start: hides the screen once.
    void Debug_StartGame();
    bool LevelStarted() const { return _levelStarted; }

private:
    Engine::SignalHub* _signalBus = nullptr;           // injected
    Zelbo::StorageManager* _storageManager = nullptr;  // injected
    bool _levelStarted = false;
    Engine::CallbackList<>::Handle _click = 0;
};

}  // namespace Tovik
