#pragma once
// Joins this object's rigid body to another (a ragdoll's limbs): a cone-twist joint (twist about
// `axis`, swing about the other two directions) or a hinge about `axis`, anchored at `anchor` in this
// object's local space. The two joined bodies do not collide with each other.
#include "engine/core/SceneComponent.h"

class btTypedConstraint;

namespace Engine {

class PhysicsWorld;
class Rigidbody;

enum class JointKind { ConeTwist, Hinge };

class Joint : public SceneComponent {
public:
    ~Joint() override;

    Ref<Rigidbody> connectedBody;
    JointKind kind = JointKind::ConeTwist;
    Vec3 anchor{0, 0, 0};
    /// Twist (cone-twist) or hinge axis, local to this object.
    Vec3 axis{0, 1, 0};
    /// The first swing direction, local to this object (made perpendicular to `axis`).
    Vec3 swingAxis{1, 0, 0};
    // Limits in degrees: cone-twist twist is symmetric (±twistLimit); swings about swingAxis and the
    // third direction; a hinge turns from lowLimit to highLimit.
    float twistLimit = 20;
    float swing1Limit = 30;
    float swing2Limit = 30;
    float lowLimit = -90;
    float highLimit = 0;
    /// Pulls a limb that drifted from its joint back hard (the constraint's error is corrected almost in
    /// one step instead of gradually); stiffer, less springy ragdolls.
    bool enableProjection = false;
    /// Solves the joint with the world's full iterations; off, it gets a lighter, softer solve of its own.
    bool enablePreprocessing = true;

    Rigidbody* Body() const;
    /// True once the Bullet constraint is built (from the bodies' poses when both first were in the world).
    bool Attached() const { return constraint_ != nullptr; }
    /// True while the constraint takes part in the Bullet world: only while one of its bodies is dynamic,
    /// so that posed ragdolls cost the solver nothing.
    bool Simulated() const { return simulated_; }
    /// Applies `enableProjection` and `enablePreprocessing` to the joint in the world (if any).
    void ApplySolverSettings();
    btTypedConstraint* Constraint() const { return constraint_; }

    static void Describe(TypeBuilder<Joint>& t);
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    /// Builds the Bullet constraint from the bodies' current poses; false until both bodies are in the world.
    bool TryAttach(PhysicsWorld& world);
    void Detach(PhysicsWorld& world);
    /// Puts the built constraint into the Bullet world or takes it out, as its bodies' kinds ask.
    void Place(PhysicsWorld& world);

    PhysicsWorld* world_ = nullptr;
    btTypedConstraint* constraint_ = nullptr;
    Rigidbody* bodyA_ = nullptr;
    Rigidbody* bodyB_ = nullptr;
    bool projected_ = false;
    bool simulated_ = false;
};

ZELBO_ENUM_NAMES(JointKind, {JointKind::ConeTwist, "ConeTwist"}, {JointKind::Hinge, "Hinge"});

}  // namespace Engine
