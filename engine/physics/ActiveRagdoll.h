#pragma once
// The active-ragdoll controller of a stickman: while animated, every bone's rigid body follows its bone
// object's animated pose (kinematically, so knocks do not move it); fully simulated, the bodies are
// dynamic, held together by their joints, and keep the momentum they had. Dead, the character's own
// body stops and the bones are a free ragdoll.
#include <vector>

#include "engine/core/SceneComponent.h"

namespace Engine {

class Rigidbody;

enum class RagdollMode { Animated, FullySimulated };
enum class RagdollState { Alive, Dead };
ZELBO_ENUM_NAMES(RagdollMode, {RagdollMode::Animated, "Animated"},
                 {RagdollMode::FullySimulated, "FullySimulated"});
ZELBO_ENUM_NAMES(RagdollState, {RagdollState::Alive, "Alive"}, {RagdollState::Dead, "Dead"});

class ActiveRagdoll : public SceneComponent {
public:
    /// The character's own body (the capsule that carries the living stickman); may be empty.
    Ref<Rigidbody> rootBody;
    /// The body renderer of the stickman (the avatar's renderer component), for those who look for it here.
    Ref<SceneComponent> bodyRenderer;
    RagdollMode mode = RagdollMode::Animated;
    RagdollState state = RagdollState::Alive;

    RagdollMode Mode() const { return mode; }
    void SetMode(RagdollMode m);
    RagdollState State() const { return state; }
    void SetState(RagdollState s);
    /// Fully simulated and dead at once: the stickman collapses as a free ragdoll.
    void SetDead();
    bool IsDead() const { return state == RagdollState::Dead; }
    /// True while the bones follow the animated pose (an animation player may drive them).
    bool FollowsAnimation() const { return mode == RagdollMode::Animated; }

    /// The bones' rigid bodies (every body below this object except the root body), in hierarchy order.
    const std::vector<Rigidbody*>& Bodies() const { return bones_; }
    /// The same impulse on every bone's body.
    void AddImpulse(const Vec3& impulse);

    static void Describe(TypeBuilder<ActiveRagdoll>& t);
    void OnEnable() override;
    void OnDisable() override;

private:
    void CollectBones();
    void Apply();

    std::vector<Rigidbody*> bones_;
    std::vector<Ref<Rigidbody>> boneRefs_;
    bool rootWasKinematic_ = false;
    bool rootTaken_ = false;
};

}  // namespace Engine
