#pragma once
// Marker of an avatar counted by the avatars controller.
#include "engine/core/SceneComponent.h"

namespace Tovik_Elimination {

class AvatarTag : public Engine::SceneComponent {};

}  // namespace Tovik_Elimination
