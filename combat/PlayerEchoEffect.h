#pragma once
// Leaves short-lived copies of an effect object at the hero's position at a fixed interval.
#include "engine/core/SceneComponent.h"

namespace Zelbo {

class PlayerEchoEffect : public Engine::SceneComponent {
public:
    float startTimeBetweenSpawns = 0.05f;
    Engine::Ref<Engine::SceneObject> echo;

    static void Describe(Engine::TypeBuilder<PlayerEchoEffect>& t);
    void Update() override;

private:
    float _timeBetweenSpawns = 0;
};

}  // namespace Zelbo
