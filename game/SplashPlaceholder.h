#pragma once
// Stands in for the framework's splash screen until its video player exists: in its first frame it
// loads, with held activation, the level scene that the level loader names, and lets it replace the
// splash scene after `delay` seconds of game time.
#include <memory>

#include "engine/core/SceneComponent.h"
#include "engine/scene/SceneManager.h"

namespace Tovik {
class LevelLoader;
}

namespace Zelbo {

class SplashPlaceholder : public Engine::SceneComponent {
public:
    float delay = 0.1f;

    static void Describe(Engine::TypeBuilder<SplashPlaceholder>& t);
    void Update() override;
    /// Lets the preloaded level scene replace the splash scene.
    void ActivateScene();

private:
    Tovik::LevelLoader* _levelLoader = nullptr;  // injected from the project-wide container
    std::shared_ptr<Engine::AsyncOperation> sceneLoad;
};

}  // namespace Zelbo
