#pragma once
// Markers: an avatar counted by the avatars controller; a floor.
#include "engine/core/SceneComponent.h"

namespace Tovik_Elimination {

class AvatarTag : public Engine::SceneComponent {};
class FloorTag : public Engine::SceneComponent {};

}  // namespace Tovik_Elimination
