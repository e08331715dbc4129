#pragma once
// A simulated body: mass, velocity, gravity switch, drag, kinematic mode, frozen axes, forces and
// impulses. Its shapes are the solid colliders on its object and on children without a body of their
// own. A dynamic body writes its pose back to its object after every physics step; moving the object
// from code moves the body (a kinematic body follows its object).
#include <memory>
#include <vector>

#include "engine/core/SceneComponent.h"
#include "engine/physics/detail/PhysicsProxy.h"

class btRigidBody;
class btCollisionShape;
class btTransform;
class btCompoundShape;

namespace Engine {

class Collider;
class Joint;
class PhysicsWorld;

/// How AddForce applies its vector: a force (mass and step time count), an acceleration (step time
/// counts), an impulse (mass counts) or a change of velocity.
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

/// Frozen axes, combined with | (scene files give the integer).
struct RigidbodyConstraints {
    enum : int {
        None = 0,
        FreezePositionX = 2,
        FreezePositionY = 4,
        FreezePositionZ = 8,
        FreezeRotationX = 16,
        FreezeRotationY = 32,
        FreezeRotationZ = 64,
        FreezePosition = 14,
        FreezeRotation = 112,
        FreezeAll = 126,
    };
};

class Rigidbody : public SceneComponent {
public:
    Rigidbody();
    ~Rigidbody() override;

    float Mass() const { return mass_; }
    void SetMass(float mass);
    float Drag() const { return drag_; }
    void SetDrag(float drag);
    float AngularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag);
    bool UseGravity() const { return useGravity_; }
    void SetUseGravity(bool on);
    bool IsKinematic() const { return isKinematic_; }
    void SetKinematic(bool kinematic);
    int Constraints() const { return constraints_; }
    void SetConstraints(int constraints);

    /// Linear velocity in world units per second (frozen position axes read and write as zero).
    Vec3 Velocity() const;
    void SetVelocity(const Vec3& v);
    /// Angular velocity in radians per second, world axes.
    Vec3 AngularVelocity() const;
    void SetAngularVelocity(const Vec3& w);

    void AddForce(const Vec3& force, ForceMode mode = ForceMode::Force);
    void AddImpulse(const Vec3& impulse) { AddForce(impulse, ForceMode::Impulse); }
    void AddForceAtPosition(const Vec3& force, const Vec3& position, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vec3& torque, ForceMode mode = ForceMode::Force);

    /// The body's pose as the physics world has it.
    Vec3 Position() const;
    Quat Rotation() const;
    /// Places the body (and its object) at once.
    void Teleport(const Vec3& position, const Quat& rotation);
    bool IsSleeping() const;
    void WakeUp();

    /// True while the body takes part in the physics world.
    bool InWorld() const { return world_ != nullptr; }
    MotionKind Kind() const { return isKinematic_ ? MotionKind::Kinematic : MotionKind::Dynamic; }
    /// The solid colliders that make up the body, in shape order.
    const std::vector<Collider*>& Colliders() const { return colliders_; }
    btRigidBody* BulletBody() const { return body_; }
    /// A body this one never collides with (a ragdoll bone and the character's own capsule).
    const Rigidbody* KeptApartFrom() const { return keptApartFrom_; }
    void KeepApartFrom(const Rigidbody* other);
    /// The velocity the body had when the last physics step began.
    Vec3 StepStartVelocity() const;

    static void Describe(TypeBuilder<Rigidbody>& t);
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    friend class Collider;
    friend class Joint;
    class MotionState;

public:
    /// The body's Bullet parts in one pooled slot (defined with the body's code).
    struct BulletParts;

private:
    void CreateBulletBody();
    void DestroyBulletBody();
    void ApplyMassAndFlags();
    void ApplyDamping();
    void ApplyFactors();
    void RebuildShape();
    /// The shape again from the colliders (one came or went), and the body placed at its new centre.
    void Reshape();
    /// Body pose from the object's pose (the body sits at its shape's centre); `forQueries` also moves
    /// its bounds at once, which the step does anyway.
    void PoseFromObject(bool forQueries = true);
    /// The same for the body at `index` in `world`'s list, from its step records alone.
    static void Place(PhysicsWorld& world, uint32_t index, bool forQueries);
    /// The object's pose as the body's pose places it.
    btTransform ObjectPose() const;
    /// The body's pose in its object (from the offset below), and its inverse, kept with the Bullet parts.
    void StoreOffset();

    // What the fixed step and the pair filter read of a body, side by side (its proxy right after them),
    // so that a step touches one or two of its lines instead of four.
    PhysicsWorld* world_ = nullptr;
    BulletParts* parts_ = nullptr;  // body and motion state, in the process's pool
    btRigidBody* body_ = nullptr;
    const Rigidbody* keptApartFrom_ = nullptr;
    uint32_t index_ = 0;  // place in the world's body list
    bool isKinematic_ = false;
    bool movedThisStep_ = false;
    PhysicsProxy proxy_;

    float mass_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    bool useGravity_ = true;
    int constraints_ = RigidbodyConstraints::None;

    MotionState* motion_ = nullptr;
    std::unique_ptr<btCollisionShape> ownShape_;  // compound of several colliders, or the empty stand-in
    std::vector<Collider*> colliders_;
    std::vector<Joint*> joints_;  // the attached joints that join this body
    // Pose of the body relative to its object: the single collider's centre, or identity.
    Vec3 offsetPosition_{0, 0, 0};
    Quat offsetRotation_{1, 0, 0, 0};
    // While in a world its step records hold these (see PhysicsWorld::BodySync); out of it, they keep
    // what they last were.
    Vec3 stepStartVelocity_{0, 0, 0};
    bool posedSinceStep_ = false;
};

}  // namespace Engine
