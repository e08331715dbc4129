#pragma once
// Turns its object (the blade's pivot) once around per move, easing in and out: the blade's tip goes the
// way of the swipe at the bottom of the turn. The turn advances in the fixed steps, so the blade sweeps
// through what it passes at any frame rate.
#include "combat/elimination/ISwipeMover.h"
#include "engine/core/SceneComponent.h"

namespace Kestrow {

class BladeSwing : public Engine::SceneComponent, public Tovik_Elimination::ISwipeMover {
public:
    float turnTime = 1.5f;

    static void Describe(Engine::TypeBuilder<BladeSwing>& t);
    void FixedUpdate() override;
    void Move(Engine::SwipeKind direction) override;
    bool Busy() const override { return _turning; }

private:
    bool _turning = false;
    float _elapsed = 0;
    float _sense = 1;
    float _startAngle = 0;
};

}  // namespace Kestrow
