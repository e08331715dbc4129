#pragma once
// A pad that squashes and springs back when the hero lands on it (the hero's collision gives the
// upward impulse).
#include "engine/core/SceneComponent.h"

namespace Zelbo {

class JumpPad : public Engine::SceneComponent {
public:
    /// Local scale y to 0.2, then back to 1, each over `bounceTime` with in-bounce easing.
    void Bounce(float bounceTime);
};

}  // namespace Zelbo
