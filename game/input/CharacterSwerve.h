#pragma once
// The running character's input: sideways steering inside a band from the swerve gesture, full forward
// input while the level runs, never a jump. The controller on the same object asks it every physics step.
#include "game/input/ICharacterInput.h"
#include "game/input/SwerveSteering.h"

namespace Tovik {

class CharacterSwerve : public SwerveSteering, public ICharacterInput {
public:
    float moveMax = 2;

    static void Describe(Engine::TypeBuilder<CharacterSwerve>& t);
    float GetHorizontalMovementInput() override;
    float GetVerticalMovementInput() override { return _canMove ? 1.0f : 0.0f; }
    bool IsJumpKeyPressed() override { return false; }
};

}  // namespace Tovik
