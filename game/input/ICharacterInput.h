#pragma once
// The steering source a physics character controller asks once per physics step (sideways, forward,
// jump); a component on the character's own object.
namespace Tovik {

class ICharacterInput {
public:
    virtual ~ICharacterInput() = default;
    virtual float GetHorizontalMovementInput() = 0;
    virtual float GetVerticalMovementInput() = 0;
    virtual bool IsJumpKeyPressed() = 0;
};

}  // namespace Tovik
