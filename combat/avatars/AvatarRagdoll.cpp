#include "combat/avatars/AvatarRagdoll.h"
#include "combat/avatars/IAvatarRenderer.h"
#include "engine/anim/AnimationPlayer.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/ActiveRagdoll.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"

namespace Tovik_Elimination {

using Engine::Vec3;

void AvatarRagdoll::Describe(Engine::TypeBuilder<AvatarRagdoll>& t) {
    t.Field("_avatarRenderer", &AvatarRagdoll::_avatarRenderer);
    t.Inject("_signalBus", &AvatarRagdoll::_signalBus);
    t.Field("checkCollider", &AvatarRagdoll::checkCollider);
    t.Field("ragdollController", &AvatarRagdoll::ragdollController);
    t.Field("ragdollRbs", &AvatarRagdoll::ragdollRbs);
    t.Method("LoadRagdollRbs", &AvatarRagdoll::LoadRagdollRbs);
}

void AvatarRagdoll::SetDead() {
    if (auto* r = dynamic_cast<IAvatarRenderer*>(_avatarRenderer.Get())) r->SetDead();
    if (Engine::Collider* c = checkCollider.Get()) c->SetEnabled(false);
    Engine::ActiveRagdoll* rc = ragdollController.Get();
    if (!rc) return;
    // A living stickman is carried by its own body alone; its bones take part in the physics world
    // (bodies, colliders, joints) only from its death, when they become the free ragdoll.
    for (Engine::Collider* c : rc->Object()->GetComponentsInChildren<Engine::Collider>(true))
        if (c->Object() != rc->Object()) c->SetEnabled(true);
    for (const auto& ref : ragdollRbs)
        if (Engine::Rigidbody* b = ref.Get()) b->SetEnabled(true);
    for (Engine::Joint* j : rc->Object()->GetComponentsInChildren<Engine::Joint>(true)) j->SetEnabled(true);
    rc->SetDead();
    // A free ragdoll: the animation must not pose its bones any more.
    if (auto* player = rc->Object()->GetComponent<Engine::AnimationPlayer>()) player->SetEnabled(false);
}

void AvatarRagdoll::AddForceToRagdoll(const Vec3& force) {
    for (const auto& rb : ragdollRbs)
        if (Engine::Rigidbody* b = rb.Get()) b->AddForce(force, Engine::ForceMode::Impulse);
}

void AvatarRagdoll::LoadRagdollRbs() {
    ragdollRbs.clear();
    if (Engine::ActiveRagdoll* rc = ragdollController.Get())
        for (Engine::Rigidbody* b : rc->Object()->GetComponentsInChildren<Engine::Rigidbody>(true))
            ragdollRbs.emplace_back(b);
}

ZELBO_COMPONENT(AvatarRagdoll, "Tovik_Elimination.AvatarRagdoll");

}  // namespace Tovik_Elimination
