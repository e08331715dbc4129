/*
 * SetProperties makes one pass over the colliders and one over the rigid bodies, and works only
 * when called, directly or by its registered name.
 */
#include "visuals/QuickPhysicsSetup.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

void QuickPhysicsSetup::Describe(Engine::TypeBuilder<QuickPhysicsSetup>& t) {
    t.Field("physicMaterial", &QuickPhysicsSetup::physicMaterial);
    t.Field("mass", &QuickPhysicsSetup::mass);
    t.Method("SetProperties", &QuickPhysicsSetup::SetProperties);
}
ZELBO_COMPONENT(QuickPhysicsSetup, "QuickPhysicsSetup");

void QuickPhysicsSetup::SetProperties() {
    // The colliders all share the one material object rather than getting copies.
    for (Engine::Collider* c : Object()->GetComponentsInChildren<Engine::Collider>())
        c->SetMaterial(physicMaterial);
    for (Engine::Rigidbody* b : Object()->GetComponentsInChildren<Engine::Rigidbody>()) b->SetMass(mass);
}
