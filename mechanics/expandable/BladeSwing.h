#pragma once
// Turns its object (the blade's pivot) once around per move: clockwise on screen for a swipe to the
// right, the other way for one to the left.
#include "combat/elimination/ISwipeMover.h"
#include "engine/core/SceneComponent.h"

namespace Kestrow {

class BladeSwing : public Engine::SceneComponent, public Tovik_Elimination::ISwipeMover {
public:
    float turnTime = 1.2f;

    static void Describe(Engine::TypeBuilder<BladeSwing>& t);
    void Move(Engine::SwipeKind direction) override;
    bool Busy() const override { return _turning; }

private:
    bool _turning = false;
};

}  // namespace Kestrow
