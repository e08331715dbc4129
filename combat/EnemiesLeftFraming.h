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
    // Every enemy under `enemies`, inactive ones included, with its killable, as of the structure version
    // of that subtree: finding them walks it all (every ragdoll bone), so it is done again only when
    // something below it was added, moved or destroyed (a component too), not for effects elsewhere.
    std::vector<Found> found_;
    const Engine::SceneObject* foundUnder_ = nullptr;
    uint64_t foundAt_ = 0;
    std::vector<Engine::SceneObject*> wanted_;  // this frame's members, before they are compared
};

}  // namespace Zelbo
