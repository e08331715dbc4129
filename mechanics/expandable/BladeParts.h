#pragma once
// What a blade meets during play: a wall cuts it where a piece touches it, a pickup makes it one piece
// longer and is used up.
#include "engine/core/SceneComponent.h"

namespace Kestrow {

/// A wall that cuts the blade.
class BladeWall : public Engine::SceneComponent {};

/// A loose piece that the blade takes on.
class BladePickup : public Engine::SceneComponent {
public:
    void Start() override;
    /// True the first time only; the pickup is then gone.
    bool Take();

private:
    bool _taken = false;
};

}  // namespace Kestrow
