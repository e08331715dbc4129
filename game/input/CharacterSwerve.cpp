/*
 * Turns the object's current sideways position into a steering input through the inherited Step,
 * and gives none while movement is off.
 */
#include "game/input/CharacterSwerve.h"

#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"

namespace Tovik {

void CharacterSwerve::Describe(Engine::TypeBuilder<CharacterSwerve>& t) {
    t.Base<SwerveSteering>();
    t.Field("moveMax", &CharacterSwerve::moveMax);
}

float CharacterSwerve::GetHorizontalMovementInput() {
    if (!_canMove) return 0;
    // The position is local, so the band is measured relative to the parent object.
    return Step(Object()->LocalPosition().x, moveMax);
}

ZELBO_COMPONENT(CharacterSwerve, "Tovik.CharacterSwerve");

}  // namespace Tovik
