/*
 * Registers the material type and its two fields under the names that its records use.
 */
#include "engine/physics/PhysicsMaterial.h"

#include "engine/core/TypeRegistry.h"

namespace Engine {

void PhysicsMaterial::Describe(TypeBuilder<PhysicsMaterial>& t) {
    t.Field("friction", &PhysicsMaterial::friction);
    t.Field("bounciness", &PhysicsMaterial::bounciness);
}
ZELBO_TYPE(PhysicsMaterial, "PhysicsMaterial");

}  // namespace Engine
