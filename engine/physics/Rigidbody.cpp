#include "engine/physics/Rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/detail/BulletConvert.h"
#include "engine/physics/detail/SlotPool.h"

namespace Engine {
using namespace PhysicsDetail;

/// Hands Bullet the body's pose and records when Bullet moved a dynamic body, so that only moved bodies
/// are written back to their objects.
class Rigidbody::MotionState : public btMotionState {
public:
    explicit MotionState(Rigidbody* owner) : owner_(owner) {}
    void getWorldTransform(btTransform& t) const override { t = pose; }
    void setWorldTransform(const btTransform& t) override {
        pose = t;
        if (!owner_->movedThisStep_ && owner_->world_) {
            owner_->movedThisStep_ = true;
            owner_->world_->NoteMoved(owner_);
        }
    }
    btTransform pose = btTransform::getIdentity();

private:
    Rigidbody* owner_;
};

// A body's Bullet parts side by side in one pooled slot. Slots and the body in each start cache lines: the
// fields that Bullet's passes over every body read (flags, activation state, broadphase handle, island
// tag, hit fraction) then lie on the same two lines of every body. A slot is 15 lines long on 64-bit builds:
// a power of two would put the same field of neighbouring bodies into the same few cache sets.
struct alignas(64) Rigidbody::BulletParts {
    BulletParts(Rigidbody* owner, float mass, btCollisionShape* shape)
        : body(btRigidBody::btRigidBodyConstructionInfo(mass, nullptr, shape)), motion(owner) {
        body.setMotionState(&motion);  // made after the body: handed over once it exists
    }
    // The body in its object, and the object in its body (read with the body's pose when it is written
    // back).
    btTransform offset, offsetInverse;
    btRigidBody body;
    MotionState motion;
};
static_assert(2 * sizeof(btTransform) % 64 == 0, "the body on a line boundary");

namespace {
// Every body's parts, for as long as the process runs (a body may go after a world's last frame).
PhysicsDetail::SlotPool<Rigidbody::BulletParts>& Parts() {
    static auto* pool = new PhysicsDetail::SlotPool<Rigidbody::BulletParts>();
    return *pool;
}
}  // namespace

void Rigidbody::Describe(TypeBuilder<Rigidbody>& t) {
    t.Field("mass", &Rigidbody::mass_);
    t.Field("drag", &Rigidbody::drag_);
    t.Field("angularDrag", &Rigidbody::angularDrag_);
    t.Field("useGravity", &Rigidbody::useGravity_);
    t.Field("isKinematic", &Rigidbody::isKinematic_);
    t.Field("constraints", &Rigidbody::constraints_);
}
ZELBO_COMPONENT(Rigidbody, "Rigidbody");

Rigidbody::Rigidbody() = default;

Rigidbody::~Rigidbody() {
    if (world_) world_->RemoveBody(this);
}

void Rigidbody::OnEnable() {
    PhysicsWorld* w = PhysicsWorld::Current();
    if (!w) {
        Log::Warning("Rigidbody on '" + Object()->Path() +
                     "': no physics world is running; the body does not simulate");
        return;
    }
    if (!world_) w->AddBody(this);
}

void Rigidbody::OnDisable() {
    if (world_) world_->RemoveBody(this);
}

// ---- Bullet side ----

void Rigidbody::CreateBulletBody() {
    RebuildShape();
    btCollisionShape* shape = colliders_.size() == 1 ? colliders_[0]->shape_.get() : ownShape_.get();
    parts_ = Parts().Make(this, mass_, shape);
    motion_ = &parts_->motion;
    body_ = &parts_->body;
    body_->setUserPointer(&proxy_);
    StoreOffset();
    world_->sync_[index_].parts = parts_;
    world_->sync_[index_].bullet = body_;
    PoseFromObject();
    body_->setInterpolationWorldTransform(body_->getWorldTransform());
    ApplyMassAndFlags();
}

void Rigidbody::DestroyBulletBody() {
    Parts().Free(parts_);
    parts_ = nullptr;
    body_ = nullptr;
    motion_ = nullptr;
    ownShape_.reset();
}

void Rigidbody::RebuildShape() {
    const SceneObject* o = Object();
    const Quat bodyRot = o->Rotation();
    const Vec3 bodyPos = o->Position();
    auto relative = [&](Collider* c, Vec3& p, Quat& q) {
        Vec3 wp;
        Quat wq;
        c->WorldPose(wp, wq);
        p = glm::inverse(bodyRot) * (wp - bodyPos);
        q = glm::inverse(bodyRot) * wq;
    };
    std::unique_ptr<btCollisionShape> own;
    btCollisionShape* shape = nullptr;
    std::vector<PhysicsDetail::ShapePtr> shapes;
    for (Collider* c : colliders_) shapes.push_back(c->CreateShape(glm::abs(c->Object()->LossyScale())));
    if (colliders_.size() == 1) {
        // One collider: the body sits at the collider's centre, which is also its centre of mass.
        relative(colliders_[0], offsetPosition_, offsetRotation_);
        shape = shapes[0].get();
        colliders_[0]->childIndex_ = 0;
    } else {
        auto compound = std::make_unique<btCompoundShape>(true, static_cast<int>(colliders_.size()));
        offsetPosition_ = Vec3(0);
        offsetRotation_ = Quat(1, 0, 0, 0);
        for (size_t i = 0; i < colliders_.size(); ++i) {
            Vec3 p;
            Quat q;
            relative(colliders_[i], p, q);
            compound->addChildShape(ToBt(p, q), shapes[i].get());
            colliders_[i]->childIndex_ = static_cast<int>(i);
        }
        shape = compound.get();
        own = std::move(compound);
    }
    if (body_) body_->setCollisionShape(shape);
    for (size_t i = 0; i < colliders_.size(); ++i) colliders_[i]->shape_ = std::move(shapes[i]);
    ownShape_ = std::move(own);
    StoreOffset();
    proxy_.layerObject = colliders_.size() == 1 ? colliders_[0]->Object() : Object();
    proxy_.onlyShape = colliders_.size() == 1 ? colliders_[0] : nullptr;
    proxy_.onlyShapeId = colliders_.size() == 1 ? colliders_[0]->Id() : 0;
    if (body_) {
        const PhysicsMaterial* m = nullptr;
        for (Collider* c : colliders_)
            if (c->Material()) m = c->Material().get();
        body_->setFriction(m ? m->friction : 0.6f);
        body_->setRestitution(m ? m->bounciness : 0.0f);
    }
}

void Rigidbody::Reshape() {
    // The body's centre moves with its shape, the object stays: the pose a kinematic body's velocity is
    // derived from moves along, so that the new centre is not taken for motion in the next step.
    const btTransform shift = ToBt(offsetPosition_, offsetRotation_).inverse();
    RebuildShape();
    if (body_)
        body_->setInterpolationWorldTransform(body_->getInterpolationWorldTransform() * shift *
                                              parts_->offset);
    PoseFromObject();
}

void Rigidbody::StoreOffset() {
    if (!parts_) return;
    parts_->offset = ToBt(offsetPosition_, offsetRotation_);
    parts_->offsetInverse = parts_->offset.inverse();
}

btTransform Rigidbody::ObjectPose() const {
    return body_->getWorldTransform() * parts_->offsetInverse;
}

void Rigidbody::PoseFromObject(bool forQueries) {
    if (body_) Place(*world_, index_, forQueries);
}

void Rigidbody::Place(PhysicsWorld& world, uint32_t index, bool forQueries) {
    PhysicsWorld::BodySync& s = world.sync_[index];
    BulletParts& parts = *s.parts;
    btRigidBody& body = parts.body;
    const SceneObject* o = s.object;
    const btTransform t = ToBt(o->Position(), o->Rotation()) * parts.offset;
    parts.motion.pose = t;
    s.syncedVersion = o->TransformVersion();
    if (s.kinematic) {
        // A kinematic body moves there during the step, and Bullet derives its velocity from the move;
        // queries before the step see it there at once.
        s.posed = true;
        if (body.getActivationState() == ISLAND_SLEEPING) body.forceActivationState(DISABLE_DEACTIVATION);
        if (!forQueries) return;
        body.setWorldTransform(t);
    } else {
        // A dynamic body moved from code is placed at once.
        body.setWorldTransform(t);
        body.setInterpolationWorldTransform(t);
        body.activate(true);
        if (!forQueries) return;  // the step refreshes its bounds
    }
    if (body.getBroadphaseHandle()) world.Bullet().updateSingleAabb(&body);
}

void Rigidbody::ApplyMassAndFlags() {
    if (!body_) return;
    world_->sync_[index_].kinematic = isKinematic_;
    int flags = body_->getCollisionFlags();
    if (isKinematic_) {
        body_->setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
        body_->setMassProps(0, btVector3(0, 0, 0));
        body_->forceActivationState(DISABLE_DEACTIVATION);
    } else {
        body_->setCollisionFlags(flags & ~btCollisionObject::CF_KINEMATIC_OBJECT);
        btVector3 inertia(0, 0, 0);
        const float m = std::max(mass_, 1e-6f);
        const btCollisionShape* shape = body_->getCollisionShape();
        if (colliders_.empty()) {
            const float i = 0.4f * m * 0.25f;  // a solid ball of radius 0.5
            inertia.setValue(i, i, i);
        } else {
            shape->calculateLocalInertia(m, inertia);
        }
        body_->setMassProps(m, inertia);
        body_->forceActivationState(ACTIVE_TAG);
        body_->activate(true);
    }
    if (useGravity_) {
        body_->setFlags(body_->getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        body_->setGravity(world_ ? world_->Bullet().getGravity() : btVector3(0, -9.81f, 0));
    } else {
        body_->setFlags(body_->getFlags() | BT_DISABLE_WORLD_GRAVITY);
        body_->setGravity(btVector3(0, 0, 0));
    }
    body_->updateInertiaTensor();
    ApplyFactors();
    ApplyDamping();
}

void Rigidbody::ApplyFactors() {
    if (!body_) return;
    const int c = constraints_;
    auto on = [c](int flag) { return (c & flag) ? 0.0f : 1.0f; };
    body_->setLinearFactor(btVector3(on(RigidbodyConstraints::FreezePositionX),
                                     on(RigidbodyConstraints::FreezePositionY),
                                     on(RigidbodyConstraints::FreezePositionZ)));
    body_->setAngularFactor(btVector3(on(RigidbodyConstraints::FreezeRotationX),
                                      on(RigidbodyConstraints::FreezeRotationY),
                                      on(RigidbodyConstraints::FreezeRotationZ)));
    // Frozen axes keep no speed.
    body_->setLinearVelocity(body_->getLinearVelocity() * body_->getLinearFactor());
    body_->setAngularVelocity(body_->getAngularVelocity() * body_->getAngularFactor());
}

void Rigidbody::ApplyDamping() {
    if (!body_) return;
    // Drag d slows a body by 1 / (1 + d * dt) per fixed step; Bullet damps by (1 - k)^dt.
    const float dt = Time::FixedDeltaTime();
    auto bulletDamping = [dt](float drag) {
        if (drag <= 0) return 0.0f;
        const float perStep = 1.0f / (1.0f + drag * dt);
        return std::clamp(1.0f - std::pow(perStep, 1.0f / dt), 0.0f, 1.0f);
    };
    body_->setDamping(bulletDamping(drag_), bulletDamping(angularDrag_));
}

// ---- properties ----

void Rigidbody::SetMass(float mass) {
    mass_ = mass;
    ApplyMassAndFlags();
}

void Rigidbody::SetDrag(float drag) {
    drag_ = drag;
    ApplyDamping();
}

void Rigidbody::SetAngularDrag(float drag) {
    angularDrag_ = drag;
    ApplyDamping();
}

void Rigidbody::SetUseGravity(bool on) {
    if (useGravity_ == on) return;
    useGravity_ = on;
    ApplyMassAndFlags();
}

void Rigidbody::SetKinematic(bool kinematic) {
    if (isKinematic_ == kinematic) return;
    isKinematic_ = kinematic;
    if (world_) world_->ReaddBody(this);
}

void Rigidbody::SetConstraints(int constraints) {
    constraints_ = constraints;
    ApplyFactors();
    if (body_) body_->activate(true);
}

void Rigidbody::KeepApartFrom(const Rigidbody* other) {
    if (keptApartFrom_ == other) return;
    keptApartFrom_ = other;
    if (world_) world_->ReaddBody(this);
}

Vec3 Rigidbody::Velocity() const {
    return body_ ? FromBt(body_->getLinearVelocity()) : Vec3(0);
}

void Rigidbody::SetVelocity(const Vec3& v) {
    if (!body_) return;
    body_->setLinearVelocity(ToBt(v) * body_->getLinearFactor());
    body_->activate(true);
}

Vec3 Rigidbody::AngularVelocity() const {
    return body_ ? FromBt(body_->getAngularVelocity()) : Vec3(0);
}

void Rigidbody::SetAngularVelocity(const Vec3& w) {
    if (!body_) return;
    body_->setAngularVelocity(ToBt(w) * body_->getAngularFactor());
    body_->activate(true);
}

void Rigidbody::AddForce(const Vec3& force, ForceMode mode) {
    if (!body_ || isKinematic_) return;
    const btVector3 f = ToBt(force);
    switch (mode) {
        case ForceMode::Force:
            body_->applyCentralForce(f);
            break;
        case ForceMode::Acceleration:
            body_->applyCentralForce(f * std::max(mass_, 1e-6f));
            break;
        case ForceMode::Impulse:
            body_->applyCentralImpulse(f);
            break;
        case ForceMode::VelocityChange:
            body_->setLinearVelocity(body_->getLinearVelocity() + f * body_->getLinearFactor());
            break;
    }
    body_->activate(true);
}

void Rigidbody::AddForceAtPosition(const Vec3& force, const Vec3& position, ForceMode mode) {
    if (!body_ || isKinematic_) return;
    const btVector3 rel = ToBt(position) - body_->getCenterOfMassPosition();
    const btVector3 f = ToBt(force);
    switch (mode) {
        case ForceMode::Force:
            body_->applyForce(f, rel);
            break;
        case ForceMode::Acceleration:
            body_->applyForce(f * std::max(mass_, 1e-6f), rel);
            break;
        case ForceMode::Impulse:
            body_->applyImpulse(f, rel);
            break;
        case ForceMode::VelocityChange:
            body_->applyImpulse(f * std::max(mass_, 1e-6f), rel);
            break;
    }
    body_->activate(true);
}

void Rigidbody::AddTorque(const Vec3& torque, ForceMode mode) {
    if (!body_ || isKinematic_) return;
    const btVector3 t = ToBt(torque);
    switch (mode) {
        case ForceMode::Force:
            body_->applyTorque(t);
            break;
        case ForceMode::Acceleration:
            body_->applyTorque(body_->getInvInertiaTensorWorld().inverse() * t);
            break;
        case ForceMode::Impulse:
            body_->applyTorqueImpulse(t);
            break;
        case ForceMode::VelocityChange:
            body_->setAngularVelocity(body_->getAngularVelocity() + t * body_->getAngularFactor());
            break;
    }
    body_->activate(true);
}

Vec3 Rigidbody::Position() const {
    if (!body_) return Object()->Position();
    return FromBt(ObjectPose().getOrigin());
}

Quat Rigidbody::Rotation() const {
    if (!body_) return Object()->Rotation();
    return glm::normalize(FromBt(ObjectPose().getRotation()));
}

Vec3 Rigidbody::StepStartVelocity() const {
    return world_ ? world_->sync_[index_].startVelocity : stepStartVelocity_;
}

void Rigidbody::Teleport(const Vec3& position, const Quat& rotation) {
    Object()->SetPosition(position);
    Object()->SetRotation(rotation);
    PoseFromObject();
}

bool Rigidbody::IsSleeping() const {
    return body_ && body_->getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::WakeUp() {
    if (body_) body_->activate(true);
}

}  // namespace Engine
