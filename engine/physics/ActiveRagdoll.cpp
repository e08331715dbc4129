#include "engine/physics/ActiveRagdoll.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Rigidbody.h"

namespace Engine {

void ActiveRagdoll::Describe(TypeBuilder<ActiveRagdoll>& t) {
    t.Field("rootBody", &ActiveRagdoll::rootBody);
    t.Field("bodyRenderer", &ActiveRagdoll::bodyRenderer);
    t.Field("mode", &ActiveRagdoll::mode);
    t.Field("state", &ActiveRagdoll::state);
    t.Method("SetDead", &ActiveRagdoll::SetDead);
}
ZELBO_COMPONENT(ActiveRagdoll, "ActiveRagdoll");

void ActiveRagdoll::OnEnable() {
    CollectBones();
    Apply();
}

void ActiveRagdoll::OnDisable() {
    Rigidbody* root = rootBody.Get();
    if (root && rootTaken_) root->SetKinematic(rootWasKinematic_);
    rootTaken_ = false;
    for (const Ref<Rigidbody>& b : boneRefs_)
        if (b) b->KeepApartFrom(nullptr);
}

void ActiveRagdoll::CollectBones() {
    bones_.clear();
    boneRefs_.clear();
    Rigidbody* root = rootBody.Get();
    for (Rigidbody* b : Object()->GetComponentsInChildren<Rigidbody>(true)) {
        if (b == root) continue;
        bones_.push_back(b);
        boneRefs_.emplace_back(b);
        // The bones never push against the character's own capsule.
        b->KeepApartFrom(root);
    }
}

void ActiveRagdoll::SetMode(RagdollMode m) {
    mode = m;
    Apply();
}

void ActiveRagdoll::SetState(RagdollState s) {
    state = s;
    Apply();
}

void ActiveRagdoll::SetDead() {
    mode = RagdollMode::FullySimulated;
    state = RagdollState::Dead;
    Apply();
}

void ActiveRagdoll::Apply() {
    const bool simulated = mode == RagdollMode::FullySimulated;
    // The character's own body holds still while the bones simulate, so that it does not carry them off.
    if (Rigidbody* root = rootBody.Get()) {
        if (simulated && !rootTaken_) {
            rootWasKinematic_ = root->IsKinematic();
            rootTaken_ = true;
            root->SetKinematic(true);
        } else if (!simulated && rootTaken_) {
            root->SetKinematic(rootWasKinematic_);
            rootTaken_ = false;
        }
    }
    // Kinematic bones follow their objects' animated pose; switching to dynamic keeps the velocity
    // Bullet derived from that motion.
    for (size_t i = 0; i < bones_.size(); ++i)
        if (Rigidbody* b = boneRefs_[i].Get()) b->SetKinematic(!simulated);
}

void ActiveRagdoll::AddImpulse(const Vec3& impulse) {
    for (size_t i = 0; i < bones_.size(); ++i)
        if (Rigidbody* b = boneRefs_[i].Get()) b->AddImpulse(impulse);
}

}  // namespace Engine
