#pragma once
// Turns a stickman into a dead ragdoll and pushes its body parts.
#include <vector>

#include "engine/core/SceneComponent.h"
#include "engine/di/SignalHub.h"

namespace Engine {
class ActiveRagdoll;
class Collider;
class Rigidbody;
}  // namespace Engine

namespace Tovik_Elimination {

class AvatarRagdoll : public Engine::SceneComponent {
public:
    /// The stickman's renderer component (an IAvatarRenderer).
    Engine::Ref<Engine::SceneComponent> _avatarRenderer;
    Engine::Ref<Engine::Collider> checkCollider;
    Engine::Ref<Engine::ActiveRagdoll> ragdollController;
    std::vector<Engine::Ref<Engine::Rigidbody>> ragdollRbs;

    static void Describe(Engine::TypeBuilder<AvatarRagdoll>& t);
    void SetDead();
    /// The same impulse on every body part, in list order.
    void AddForceToRagdoll(const Engine::Vec3& force);
    /// Fills ragdollRbs with every rigid body under the ragdoll controller.
    void LoadRagdollRbs();

private:
    Engine::SignalHub* _signalBus = nullptr;  // injected
};

}  // namespace Tovik_Elimination
