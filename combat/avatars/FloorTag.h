#pragma once
// Marker of a floor that avatars land on.
#include "engine/core/SceneComponent.h"

namespace Tovik_Elimination {

class FloorTag : public Engine::SceneComponent {};

}  // namespace Tovik_Elimination
