/*
 * Replaces the global gravity of one body: Awake finds the body and fixes the force, FixedUpdate
 * applies it.
 */
#include "game/CustomGravity.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Rigidbody.h"

namespace Zelbo {

void CustomGravity::Describe(Engine::TypeBuilder<CustomGravity>& t) {
    t.Field("thisRigid", &CustomGravity::thisRigid);
    t.Field("g", &CustomGravity::g);
}

void CustomGravity::Awake() {
    if (!thisRigid) thisRigid = Engine::Ref<Engine::Rigidbody>(Object()->GetComponent<Engine::Rigidbody>());
    Engine::Rigidbody* rb = thisRigid.Get();
    if (!rb) return;
    rb->SetUseGravity(false);
    // With g = -9.8 and a mass of 2 this is (0, -4.9, 0). Later changes to g or the mass do not
    // alter it.
    _force = Engine::Vec3(0, 1, 0) * (g / rb->Mass());
}

void CustomGravity::FixedUpdate() {
    if (Engine::Rigidbody* rb = thisRigid.Get()) rb->AddForce(_force, Engine::ForceMode::Force);
}

ZELBO_COMPONENT(CustomGravity, "CustomGravity");

}  // namespace Zelbo
