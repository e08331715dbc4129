#pragma once
// Markers found by type: the level's confetti particle system, a collectible coin, a water surface.
#include "engine/core/SceneComponent.h"

namespace Zelbo {

class ConfettiTag : public Engine::SceneComponent {};

}  // namespace Zelbo
