#include "engine/physics/CharacterMover.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace Engine {

void CharacterMover::Describe(TypeBuilder<CharacterMover>& t) {
    t.Field("groundLayer", &CharacterMover::groundLayer);
    t.Field("sensorRange", &CharacterMover::sensorRange);
    t.Field("extendedSensorRange", &CharacterMover::extendedSensorRange);
    t.Field("sensorRadiusScale", &CharacterMover::sensorRadiusScale);
}
ZELBO_COMPONENT(CharacterMover, "CharacterMover");

void CharacterMover::Awake() {
    body_ = Object()->GetComponent<Rigidbody>();
    capsule_ = Object()->GetComponent<CapsuleCollider>();
    if (!body_ || !capsule_) {
        Log::Error("CharacterMover on '" + Object()->Path() +
                   "' needs a Rigidbody and a CapsuleCollider on the same object");
        return;
    }
    // The controller gives the whole velocity, gravity included, and the character stays upright.
    body_->SetUseGravity(false);
    body_->SetConstraints(body_->Constraints() | RigidbodyConstraints::FreezeRotation);
}

void CharacterMover::CheckForGround() {
    grounded_ = false;
    groundDistance_ = 0;
    PhysicsWorld* world = PhysicsWorld::Current();
    if (!body_ || !capsule_ || !world) return;
    const SceneObject* o = Object();
    const Vec3 scale = glm::abs(o->LossyScale());
    const Vec3 centre = o->TransformPoint(capsule_->Center());
    const Vec3 down = -o->Up();
    const int axis = capsule_->Direction();
    const float across =
        axis == 1 ? std::max(scale.x, scale.z) : std::max(scale.y, axis == 0 ? scale.z : scale.x);
    const float radius = capsule_->Radius() * across;
    const float halfHeight = std::max(capsule_->Height() * scale[axis] * 0.5f, radius);
    const float probe = radius * std::clamp(sensorRadiusScale, 0.05f, 1.0f);
    // From the centre, the probe touches ground lying at the capsule's bottom after this distance.
    const float toBottom = halfHeight - probe;
    const float range = toBottom + sensorRange + (extended_ ? extendedSensorRange : 0.0f);
    if (!world->SphereCast(centre, probe, down, range, groundLayer, false, &hit_, body_)) return;
    grounded_ = true;
    groundDistance_ = hit_.distance - toBottom;
}

void CharacterMover::SetVelocity(const Vec3& velocity) {
    if (!body_) return;
    Vec3 v = velocity;
    // On the ground, close the gap to it within the step, so that the character follows slopes and steps.
    if (grounded_) v += -Object()->Up() * (groundDistance_ / Time::FixedDeltaTime());
    body_->SetVelocity(v);
}

}  // namespace Engine
