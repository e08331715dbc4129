#pragma once
// Keeps the camera target group on its object framing the hero and the enemies still standing, with the
// hero always in view: as enemies fall the camera closes in, and after the last one it frames the hero.
#include "engine/core/SceneComponent.h"

namespace Zelbo {

class EnemiesLeftFraming : public Engine::SceneComponent {
public:
    Engine::Ref<Engine::SceneObject> hero;
    /// The object whose killable enemies below it are framed while alive.
    Engine::Ref<Engine::SceneObject> enemies;

    static void Describe(Engine::TypeBuilder<EnemiesLeftFraming>& t);
    void Update() override;
};

}  // namespace Zelbo
