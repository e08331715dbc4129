/*
 * Pushes the public settings onto the rigidbodies, colliders and joints of the ragdoll, with one
 * method for each kind of part. Describe ties every setting to the method for its kind, so
 * changing a field applies it to the whole ragdoll. Parts are gathered anew on each call and never
 * cached, so body parts added later are included. ChangeMasses and DeleteAll alter the parts
 * directly and keep no record from which to undo it.
 */
#include "combat/RagdollSetter.h"

#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"

namespace Tovik {

void RagdollSetter::Describe(Engine::TypeBuilder<RagdollSetter>& t) {
    t.Field("isTrigger", &RagdollSetter::isTrigger);
    t.Field("enableProjection", &RagdollSetter::enableProjection);
    t.Field("enablePreprocessing", &RagdollSetter::enablePreprocessing);
    t.Field("drag", &RagdollSetter::drag);
    t.Field("angularDrag", &RagdollSetter::angularDrag);
    t.OnChanged("isTrigger", &RagdollSetter::UpdateColliders);
    t.OnChanged("enableProjection", &RagdollSetter::UpdateJoints);
    t.OnChanged("enablePreprocessing", &RagdollSetter::UpdateJoints);
    t.OnChanged("drag", &RagdollSetter::UpdateRigidBodies);
    t.OnChanged("angularDrag", &RagdollSetter::UpdateRigidBodies);
    t.Method("UpdateAll", &RagdollSetter::UpdateAll);
    t.Method("UpdateRigidBodies", &RagdollSetter::UpdateRigidBodies);
    t.Method("UpdateColliders", &RagdollSetter::UpdateColliders);
    t.Method("UpdateJoints", &RagdollSetter::UpdateJoints);
    t.Method("ChangeMasses", &RagdollSetter::ChangeMasses, 2.0f);
    t.Method("DeleteAll", &RagdollSetter::DeleteAll);
}
ZELBO_COMPONENT(RagdollSetter, "Tovik.RagdollSetter");

// Masses are left as they are, since no field holds one.
void RagdollSetter::UpdateAll() {
    UpdateRigidBodies();
    UpdateColliders();
    UpdateJoints();
}

void RagdollSetter::UpdateRigidBodies() {
    for (Engine::Rigidbody* b : Object()->GetComponentsInChildren<Engine::Rigidbody>()) {
        b->SetDrag(drag);
        b->SetAngularDrag(angularDrag);
    }
    Engine::Log::Info("Rigidbody Updated!");
}

void RagdollSetter::UpdateColliders() {
    for (Engine::Collider* c : Object()->GetComponentsInChildren<Engine::Collider>())
        c->SetTrigger(isTrigger);
    Engine::Log::Info("Colliders Updated!");
}

void RagdollSetter::UpdateJoints() {
    for (Engine::Joint* j : Object()->GetComponentsInChildren<Engine::Joint>()) {
        j->enableProjection = enableProjection;
        j->enablePreprocessing = enablePreprocessing;
        // Must follow both assignments, so that the joint applies the new flags and not the old
        // ones.
        j->ApplySolverSettings();
    }
    Engine::Log::Info("Joints Updated!");
}

// Scales the mass each body has now, so calls add up: 2 and then 2 again asks for four times the
// starting mass, and 0.5 undoes a 2. A factor of 0 loses the proportions between the parts.
void RagdollSetter::ChangeMasses(float factor) {
    for (Engine::Rigidbody* b : Object()->GetComponentsInChildren<Engine::Rigidbody>())
        b->SetMass(b->Mass() * factor);
    // The factor in the shortest form that reads back as the same number ("2", "0.5").
    std::ostringstream text;
    text << factor;
    Engine::Log::Info("Rigidbody Mass Updated By factor " + text.str());
}

void RagdollSetter::DeleteAll() {
    // Joints go first and rigidbodies last, because a joint acts on bodies and should not outlive
    // them.
    for (Engine::Joint* j : Object()->GetComponentsInChildren<Engine::Joint>()) j->Destroy();
    for (Engine::Collider* c : Object()->GetComponentsInChildren<Engine::Collider>()) c->Destroy();
    for (Engine::Rigidbody* b : Object()->GetComponentsInChildren<Engine::Rigidbody>()) b->Destroy();
}

}  // namespace Tovik
