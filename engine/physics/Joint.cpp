#include "engine/physics/Joint.h"

#include <btBulletDynamicsCommon.h>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/detail/BulletConvert.h"
#include "engine/physics/detail/IslandWorld.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace Engine {
using namespace PhysicsDetail;

void Joint::Describe(TypeBuilder<Joint>& t) {
    t.Field("connectedBody", &Joint::connectedBody);
    t.Field("kind", &Joint::kind);
    t.Field("anchor", &Joint::anchor);
    t.Field("axis", &Joint::axis);
    t.Field("swingAxis", &Joint::swingAxis);
    t.Field("twistLimit", &Joint::twistLimit);
    t.Field("swing1Limit", &Joint::swing1Limit);
    t.Field("swing2Limit", &Joint::swing2Limit);
    t.Field("lowLimit", &Joint::lowLimit);
    t.Field("highLimit", &Joint::highLimit);
    t.Field("enableProjection", &Joint::enableProjection);
    t.Field("enablePreprocessing", &Joint::enablePreprocessing);
}
ZELBO_COMPONENT(Joint, "Joint");

Joint::~Joint() {
    if (world_) world_->RemoveJoint(this);
}

Rigidbody* Joint::Body() const {
    return Object()->GetComponent<Rigidbody>();
}

void Joint::OnEnable() {
    if (PhysicsWorld* w = PhysicsWorld::Current(); w && !world_) w->AddJoint(this);
}

void Joint::OnDisable() {
    if (world_) world_->RemoveJoint(this);
}

namespace {
// Columns: the first axis, the second made perpendicular to it, and their cross product.
btMatrix3x3 Basis(Vec3 first, Vec3 second) {
    first = glm::length(first) > 1e-6f ? glm::normalize(first) : Vec3(0, 1, 0);
    second = second - first * glm::dot(first, second);
    if (glm::length(second) < 1e-6f) {
        second = glm::cross(first, std::abs(first.x) < 0.9f ? Vec3(1, 0, 0) : Vec3(0, 0, 1));
    }
    second = glm::normalize(second);
    const Vec3 third = glm::cross(first, second);
    return btMatrix3x3(first.x, second.x, third.x, first.y, second.y, third.y, first.z, second.z, third.z);
}
}  // namespace

bool Joint::TryAttach(PhysicsWorld& world) {
    Rigidbody* a = Body();
    Rigidbody* b = connectedBody.Get();
    if (!a || !a->InWorld() || !a->BulletBody()) return false;
    if (connectedBody.RawUnchecked() && (!b || !b->InWorld() || !b->BulletBody())) return false;
    SceneObject* o = Object();
    // The joint frame in the world, from the anchor and axes given in this object's space. A cone twist
    // twists about the frame's x axis; a hinge turns about its z axis.
    btMatrix3x3 local = Basis(axis, swingAxis);
    if (kind == JointKind::Hinge) {
        const btVector3 h = local.getColumn(0), s = local.getColumn(1), c = local.getColumn(2);
        local = btMatrix3x3(s.x(), c.x(), h.x(), s.y(), c.y(), h.y(), s.z(), c.z(), h.z());
    }
    const btMatrix3x3 worldBasis = btMatrix3x3(ToBt(o->Rotation())) * local;
    const btTransform anchorWorld(worldBasis, ToBt(o->TransformPoint(anchor)));
    const btTransform frameA = a->BulletBody()->getWorldTransform().inverse() * anchorWorld;
    constexpr float rad = kDeg2Rad;
    if (kind == JointKind::Hinge) {
        btHingeConstraint* h =
            b ? new btHingeConstraint(*a->BulletBody(), *b->BulletBody(), frameA,
                                      b->BulletBody()->getWorldTransform().inverse() * anchorWorld)
              : new btHingeConstraint(*a->BulletBody(), frameA);
        h->setLimit(lowLimit * rad, highLimit * rad);
        constraint_ = h;
    } else {
        btConeTwistConstraint* c =
            b ? new btConeTwistConstraint(*a->BulletBody(), *b->BulletBody(), frameA,
                                          b->BulletBody()->getWorldTransform().inverse() * anchorWorld)
              : new btConeTwistConstraint(*a->BulletBody(), frameA);
        // Bullet's first swing span turns about the frame's z axis, the second about its y axis (swingAxis).
        c->setLimit(swing2Limit * rad, swing1Limit * rad, twistLimit * rad);
        constraint_ = c;
    }
    bodyA_ = a;
    bodyB_ = b;
    ApplySolverSettings();
    a->joints_.push_back(this);
    if (b) b->joints_.push_back(this);
    world.Islands().AddParked(constraint_);
    Place(world);
    return true;
}

void Joint::Place(PhysicsWorld& world) {
    // A joint between two bodies that do not simulate (a posed ragdoll) has nothing to do: it stays parked,
    // out of the solver and its islands, until one of them does.
    const bool moves =
        bodyA_->Kind() == MotionKind::Dynamic || (bodyB_ && bodyB_->Kind() == MotionKind::Dynamic);
    if (moves == simulated_) return;
    simulated_ = moves;
    if (!moves) {
        world.Islands().Park(constraint_);
        return;
    }
    world.Islands().Unpark(constraint_);
    // The joined bodies stop colliding at once: a pair found between them before goes.
    btBroadphaseProxy* pa = bodyA_->BulletBody()->getBroadphaseHandle();
    btBroadphaseProxy* pb = bodyB_ ? bodyB_->BulletBody()->getBroadphaseHandle() : nullptr;
    if (pa && pb)
        world.Bullet().getPairCache()->removeOverlappingPair(pa, pb, world.Bullet().getDispatcher());
}

void Joint::Detach(PhysicsWorld& world) {
    if (!constraint_) return;
    world.Islands().removeConstraint(constraint_);
    simulated_ = false;
    for (Rigidbody* body : {bodyA_, bodyB_})
        if (body) std::erase(body->joints_, this);
    delete constraint_;
    constraint_ = nullptr;
    bodyA_ = bodyB_ = nullptr;
}

void Joint::ApplySolverSettings() {
    if (!constraint_) return;
    // Bullet corrects a joint's error by 0.2 of it per step; projection corrects nearly all of it at once.
    // A joint never projected keeps Bullet's own setting untouched.
    if (enableProjection || projected_)
        constraint_->setParam(BT_CONSTRAINT_STOP_ERP, enableProjection ? 0.8f : 0.2f, -1);
    projected_ = projected_ || enableProjection;
    // Without preprocessing the joint gets a light solve of its own (fewer iterations than the world's).
    constraint_->setOverrideNumSolverIterations(enablePreprocessing ? -1 : 4);
}

}  // namespace Engine
