/*
 * Each frame between a level's start and end, applies the banded step from SwerveSteering to the
 * target, if one is set.
 */
#include "game/input/SwerveInputMovement.h"

#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"

namespace Tovik {

void SwerveInputMovement::Describe(Engine::TypeBuilder<SwerveInputMovement>& t) {
    t.Base<SwerveSteering>();
    t.Field("target", &SwerveInputMovement::target);
    t.Field("moveMax", &SwerveInputMovement::moveMax);
}

void SwerveInputMovement::Update() {
    Engine::SceneObject* moved = target.Get();
    if (!_canMove || !moved) return;
    const float step = Step(Object()->LocalPosition().x, moveMax);
    // Rotating the step takes it from the target's own x axis into its parent's space, so a target
    // yawed by 90 degrees slides along the parent's z.
    moved->SetLocalPosition(moved->LocalPosition() + moved->LocalRotation() * Engine::Vec3(step, 0, 0));
}

ZELBO_COMPONENT(SwerveInputMovement, "Tovik.SwerveInputMovement");

}  // namespace Tovik
