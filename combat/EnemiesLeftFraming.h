#pragma once
// Keeps the camera target group on its object framing the hero and the enemies still standing, with the
// hero always in view: as enemies fall the camera closes in, and after the last one it frames the hero.
#include <cstdint>
#include <vector>

#include "engine/core/SceneComponent.h"

namespace Zelbo {

class Enemy;
class Killable;

class EnemiesLeftFraming : public Engine::SceneComponent {
public:
    Engine::Ref<Engine::SceneObject> hero;
    /// The object whose killable enemies below it are framed while alive.
    Engine::Ref<Engine::SceneObject> enemies;

    static void Describe(Engine::TypeBuilder<EnemiesLeftFraming>& t);
    void Update() override;

private:
    struct Found {
        Enemy* enemy;
        Killable* killable;  // the enemy object's, or nullptr
    };
    // Every enemy under `enemies`, inactive ones included, with its killable, as of a structure version:
    // finding them walks the whole subtree (every ragdoll bone), so it is done again only when the scene
    // changed (a component added or destroyed changes it too).
    std::vector<Found> found_;
    const Engine::SceneObject* foundUnder_ = nullptr;
    uint64_t foundAt_ = 0;
};

}  // namespace Zelbo
