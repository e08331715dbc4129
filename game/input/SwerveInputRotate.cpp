/*
 * Each frame between a level's start and end, turns the swerve reading into a yaw for the target,
 * if one is set.
 */
#include "game/input/SwerveInputRotate.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "game/input/ISwerveInput.h"

namespace Tovik {

void SwerveInputRotate::Describe(Engine::TypeBuilder<SwerveInputRotate>& t) {
    t.Base<SwerveSteering>();
    t.Field("target", &SwerveInputRotate::target);
}

void SwerveInputRotate::Update() {
    Engine::SceneObject* turned = target.Get();
    if (!_canMove || !turned) return;
    // At sensitivity 0.5, 20 pixels in a 0.02 s frame give 20 x 0.02 x 0.5 = 0.2 degrees.
    const float degrees = _swerveInput->MoveFactor().x * Engine::Time::DeltaTime() * slideSensitivity;
    // Multiplying on the right applies the yaw about the target's own axis, even when it is
    // tilted.
    turned->SetLocalRotation(turned->LocalRotation() * Engine::EulerDegrees(Engine::Vec3(0, degrees, 0)));
}

ZELBO_COMPONENT(SwerveInputRotate, "Tovik.SwerveInputRotate");

}  // namespace Tovik
