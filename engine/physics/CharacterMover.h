#pragma once
// Moves a capsule character: probes for ground under its capsule with a sphere cast, and takes one
// velocity per physics step for its rigid body. Needs a Rigidbody and a CapsuleCollider on its object;
// the body gets no gravity and no rotation (the controller supplies both).
#include "engine/core/SceneComponent.h"
#include "engine/physics/RaycastHit.h"

namespace Engine {

class CapsuleCollider;
class Rigidbody;

class CharacterMover : public SceneComponent {
public:
    LayerMask groundLayer = LayerMask::Everything();
    /// How far below the capsule's bottom ground still counts as under the feet.
    float sensorRange = 0.1f;
    /// The extra reach of the extended sensor (keeps ground contact walking down slopes and steps).
    float extendedSensorRange = 0.4f;
    /// Radius of the probe relative to the capsule's radius.
    float sensorRadiusScale = 0.9f;

    /// Probes the ground now.
    void CheckForGround();
    bool IsGrounded() const { return grounded_; }
    /// The last probe's ground hit (valid while grounded).
    const RaycastHit& GroundHit() const { return hit_; }
    /// Distance from the capsule's bottom down to the ground found (0 when resting on it).
    float GroundDistance() const { return groundDistance_; }
    /// The body's velocity for this physics step; while grounded the body is also kept on the ground.
    void SetVelocity(const Vec3& velocity);
    void SetExtendSensorRange(bool extended) { extended_ = extended; }
    bool SensorRangeExtended() const { return extended_; }

    static void Describe(TypeBuilder<CharacterMover>& t);
    void Awake() override;

private:
    Rigidbody* body_ = nullptr;
    CapsuleCollider* capsule_ = nullptr;
    RaycastHit hit_;
    bool grounded_ = false;
    bool extended_ = false;
    float groundDistance_ = 0;
};

}  // namespace Engine
