/*
 * Registers the empty avatar marker as a component under its string name.
 */
#include "combat/avatars/AvatarTag.h"

namespace Tovik_Elimination {

ZELBO_COMPONENT(AvatarTag, "Tovik_Elimination.AvatarTag");

}  // namespace Tovik_Elimination
