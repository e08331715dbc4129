/*
 * Registers the empty floor marker as a component under its string name.
 */
#include "combat/avatars/FloorTag.h"

namespace Tovik_Elimination {
ZELBO_COMPONENT(FloorTag, "Tovik_Elimination.FloorTag");
}  // namespace Tovik_Elimination
