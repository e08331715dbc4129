/*
 * Describes the lethal object's injected signal hub and registers the component under its string
 * name.
 */
#include "combat/avatars/CollisionObject.h"

namespace Tovik_Elimination {

void CollisionObject::Describe(Engine::TypeBuilder<CollisionObject>& t) {
    t.Inject("_signalBus", &CollisionObject::_signalBus, "", true);
}

ZELBO_COMPONENT(CollisionObject, "Tovik_Elimination.CollisionObject");

}  // namespace Tovik_Elimination
