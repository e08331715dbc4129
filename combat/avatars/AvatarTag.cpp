#include "combat/avatars/AvatarTag.h"

namespace Tovik_Elimination {

ZELBO_COMPONENT(AvatarTag, "Tovik_Elimination.AvatarTag");
ZELBO_COMPONENT(FloorTag, "Tovik_Elimination.FloorTag");

}  // namespace Tovik_Elimination
