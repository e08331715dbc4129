#pragma once
// A button that reloads the current level at any time.
#include "engine/core/SceneComponent.h"
#include "engine/ui/UIButton.h"

namespace Zelbo {
class LevelManager;
}

namespace Tovik {

class RestartButton : public Engine::SceneComponent {
public:
    static void Describe(Engine::TypeBuilder<RestartButton>& t);
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnClick_Restart();

private:
    /// The level manager lives in the level scene, whose container the UI scene does not see: when the
    /// container has none, the loaded level scene is searched at the click.
    Zelbo::LevelManager* FindLevelManager() const;

    Engine::Ref<Zelbo::LevelManager> _levelManager;  // injected when the container has one
    Engine::Ref<Engine::UIButton> _restartButton;
    Engine::CallbackList<>::Handle _click = 0;
};

}  // namespace Tovik
