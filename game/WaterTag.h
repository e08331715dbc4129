#pragma once
// Marks a water surface.
#include "engine/core/SceneComponent.h"

namespace Zelbo {

class WaterTag : public Engine::SceneComponent {};

}  // namespace Zelbo
