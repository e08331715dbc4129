#pragma once
// Slides a target sideways (its local x) with the swerve gesture, inside a band of half-width moveMax
// measured on this component's own object.
#include "game/input/SwerveSteering.h"

namespace Tovik {

class SwerveInputMovement : public SwerveSteering {
public:
    Engine::Ref<Engine::SceneObject> target;
    float moveMax = 2;

    static void Describe(Engine::TypeBuilder<SwerveInputMovement>& t);
    void Update() override;
};

}  // namespace Tovik
