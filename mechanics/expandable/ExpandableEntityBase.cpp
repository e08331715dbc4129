/*
 * Registers the piece component, which adds nothing to SceneComponent, under its type name.
 */
#include "mechanics/expandable/ExpandableEntityBase.h"

namespace Tovik_Expandable {

ZELBO_COMPONENT(ExpandableEntityBase, "Tovik_Expandable.ExpandableEntityBase");

}  // namespace Tovik_Expandable
