#pragma once
// Turns a target about its local vertical axis with the swerve gesture (no band).
#include "game/input/SwerveSteering.h"

namespace Tovik {

class SwerveInputRotate : public SwerveSteering {
public:
    Engine::Ref<Engine::SceneObject> target;

    static void Describe(Engine::TypeBuilder<SwerveInputRotate>& t);
    void Update() override;
};

}  // namespace Tovik
