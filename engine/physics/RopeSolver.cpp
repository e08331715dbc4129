#include "engine/physics/RopeSolver.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/detail/BulletConvert.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderRegistry.h"
#include "engine/physics/ParticleActor.h"
#include "engine/physics/ParticleAttachment.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace Engine {
using namespace PhysicsDetail;

namespace {
// Particles closer than this to a collider (plus what they travel in a step) are in contact.
constexpr float kContactOffset = 0.05f;
}  // namespace

/// The motion of a dynamic attachment's rigid body during a step, shared by every pin on it.
struct BodyState {
    Rigidbody* body = nullptr;
    Vec3 velocity{0, 0, 0}, angular{0, 0, 0}, gravity{0, 0, 0};
    Vec3 linearFactor{1, 1, 1}, angularFactor{1, 1, 1};
    btMatrix3x3 invInertia;
    float invMass = 0;
    /// Velocity of a point at `arm` from the centre of mass.
    Vec3 PointVelocity(const Vec3& arm) const { return velocity + glm::cross(angular, arm); }
    /// Inverse mass felt at `arm` along `n`.
    float InvMassAlong(const Vec3& arm, const Vec3& n) const {
        const Vec3 rn = glm::cross(arm, n);
        return glm::dot(n, linearFactor * n) * invMass +
               glm::dot(rn, angularFactor * FromBt(invInertia * ToBt(rn)));
    }
    void ApplyImpulse(const Vec3& arm, const Vec3& impulse) {
        velocity += linearFactor * impulse * invMass;
        angular += angularFactor * FromBt(invInertia * ToBt(glm::cross(arm, impulse)));
    }
};

/// A particle held by an attachment for this step.
struct RopeSolver::Pin {
    ParticleActor* actor = nullptr;
    size_t particle = 0;
    SceneObject* target = nullptr;
    Vec3 local{0, 0, 0};
    // Dynamic attachments: the body's shared motion, the point and its arm from the centre of mass.
    Rigidbody* body = nullptr;
    BodyState* state = nullptr;
    Vec3 point{0, 0, 0}, arm{0, 0, 0}, impulse{0, 0, 0};
};

/// A solid collider's surface near a particle, as a plane for this step.
struct RopeSolver::Plane {
    ParticleActor* actor = nullptr;
    size_t particle = 0;
    Vec3 point{0, 0, 0}, normal{0, 0, 0};
};

void RopeSolver::Describe(TypeBuilder<RopeSolver>& t) {
    t.Field("substeps", &RopeSolver::substeps);
    t.Field("iterations", &RopeSolver::iterations);
    t.Field("damping", &RopeSolver::damping);
    t.Field("friction", &RopeSolver::friction);
}
ZELBO_COMPONENT(RopeSolver, "RopeSolver");

void RopeSolver::FixedUpdate() {
    Step(Time::FixedDeltaTime());
}

void RopeSolver::OnDisable() {
    for (ParticleActor* a : actors_) a->solver_ = nullptr;
    actors_.clear();
    owners_.clear();
}

void RopeSolver::RemoveActor(ParticleActor* actor) {
    std::erase(actors_, actor);
    actor->solver_ = nullptr;
    dirty_ = true;
}

ParticleActor* RopeSolver::OwnerOf(int solverIndex) const {
    if (solverIndex < 0 || static_cast<size_t>(solverIndex) >= owners_.size()) return nullptr;
    return owners_[static_cast<size_t>(solverIndex)];
}

int RopeSolver::AddCollisionHandler(CollisionHandler handler) {
    handlers_.emplace_back(nextToken_, std::move(handler));
    return nextToken_++;
}

void RopeSolver::RemoveCollisionHandler(int token) {
    std::erase_if(handlers_, [token](const auto& h) { return h.first == token; });
}

void RopeSolver::Refresh() {
    std::vector<ParticleActor*> found;
    for (ParticleActor* a : Object()->GetComponentsInChildren<ParticleActor>())
        if (a->IsActiveAndEnabled() && a->Object()->GetComponentInParent<RopeSolver>() == this)
            found.push_back(a);
    if (found != actors_) {
        for (ParticleActor* a : actors_)
            if (std::find(found.begin(), found.end(), a) == found.end()) a->solver_ = nullptr;
        actors_ = std::move(found);
        for (ParticleActor* a : actors_) a->solver_ = this;
        dirty_ = true;
    }
    if (!dirty_) return;
    dirty_ = false;
    owners_.clear();
    for (ParticleActor* a : actors_) {
        a->offset_ = static_cast<int>(owners_.size());
        owners_.insert(owners_.end(), a->ParticleCount(), a);
    }
}

void RopeSolver::CollectPins(std::vector<Pin>& pins) {
    for (ParticleActor* a : actors_) {
        const std::vector<ParticleGroup>* groups = a->Groups();
        for (ParticleAttachment* att : a->Object()->GetComponents<ParticleAttachment>()) {
            SceneObject* target = att->target.Get();
            if (!att->IsActiveAndEnabled() || !target || !groups || att->particleGroup < 0 ||
                static_cast<size_t>(att->particleGroup) >= groups->size())
                continue;
            const ParticleGroup& group = (*groups)[static_cast<size_t>(att->particleGroup)];
            // The particles keep where they were in the target's space when the pair was first seen.
            if (att->boundTarget_ != target || att->boundGroup_ != att->particleGroup) {
                att->boundTarget_ = target;
                att->boundGroup_ = att->particleGroup;
                att->localPoints_.clear();
                for (int p : group.particleIndices)
                    att->localPoints_.push_back(
                        target->InverseTransformPoint(a->positions_[static_cast<size_t>(p)]));
            }
            Rigidbody* body = nullptr;
            if (att->attachmentType == AttachmentType::Dynamic) {
                body = target->GetComponentInParent<Rigidbody>();
                if (body && (!body->InWorld() || body->IsKinematic() || !(body->Mass() > 0))) body = nullptr;
            }
            for (size_t k = 0; k < group.particleIndices.size(); ++k) {
                Pin pin;
                pin.actor = a;
                pin.particle = static_cast<size_t>(group.particleIndices[k]);
                pin.target = target;
                pin.local = att->localPoints_[k];
                pin.body = body;
                if (pin.particle >= a->ParticleCount()) continue;
                if (!body) a->stepInvMasses_[pin.particle] = 0;
                pins.push_back(pin);
            }
        }
    }
}

void RopeSolver::Detect(float dt, std::vector<Plane>& planes, RopeCollisionEventArgs& args) {
    const Vec3 g = Physics::Gravity();
    ColliderRegistry& registry = ColliderRegistry::Instance();
    for (ParticleActor* a : actors_) {
        const size_t n = a->ParticleCount();
        if (n == 0) continue;
        Vec3 lo(INFINITY), hi(-INFINITY);
        float reach = 0;
        for (size_t i = 0; i < n; ++i) {
            const Vec3 q = a->positions_[i] + (a->velocities_[i] + g * dt) * dt;
            lo = glm::min(lo, glm::min(q, a->positions_[i]));
            hi = glm::max(hi, glm::max(q, a->positions_[i]));
            reach = std::max(reach, a->radii_[i]);
        }
        reach += kContactOffset;
        const Vec3 centre = (lo + hi) * 0.5f;
        const float radius = glm::length(hi - lo) * 0.5f + reach;
        std::vector<Collider*> near =
            Physics::OverlapSphere(centre, radius, Physics::GetLayerCollisionMask(a->Object()->Layer()),
                                   QueryTriggerInteraction::Collide);
        // What the actor is attached to holds it: those colliders do not push its particles away.
        std::vector<SceneObject*> targets;
        for (ParticleAttachment* att : a->Object()->GetComponents<ParticleAttachment>())
            if (SceneObject* t = att->target.Get()) targets.push_back(t);
        std::erase_if(near, [&](Collider* c) {
            for (SceneObject* t : targets)
                if (c->Object() == t || c->Object()->IsChildOf(t)) return true;
            return false;
        });
        for (Collider* c : near) {
            const int index = registry.IndexOf(c);
            const Vec3 middle = c->WorldCenter();
            const float bound = c->BoundingRadius() + kContactOffset;
            for (size_t i = 0; i < n; ++i) {
                const Vec3 v = a->velocities_[i] + g * dt;
                const Vec3 q = a->positions_[i] + v * dt;
                const float step = glm::length(v) * dt;
                if (glm::length(q - middle) > bound + a->radii_[i] + step) continue;
                Vec3 surface, normal;
                const float d = c->SurfaceDistance(q, surface, normal) - a->radii_[i];
                if (d >= kContactOffset + step) continue;
                args.contacts.push_back({d, a->offset_ + static_cast<int>(i), index, surface, normal});
                if (!c->IsTrigger()) planes.push_back({a, i, surface, normal});
            }
        }
    }
}

void RopeSolver::Step(float dt) {
    Refresh();
    if (actors_.empty() || !(dt > 0)) return;
    Physics::SyncTransforms();
    for (ParticleActor* a : actors_) {
        a->stepInvMasses_ = a->invMasses_;
        a->predicted_.resize(a->ParticleCount());
    }
    std::vector<Pin> pins;
    CollectPins(pins);
    std::vector<Plane> planes;
    RopeCollisionEventArgs args;
    Detect(dt, planes, args);

    const int steps = std::max(1, substeps);
    const float h = dt / float(steps);
    const Vec3 g = Physics::Gravity();
    const float keep = std::max(0.0f, 1 - damping * h);
    std::vector<BodyState> bodies;
    for (const Pin& p : pins)
        if (p.body && std::none_of(bodies.begin(), bodies.end(),
                                   [&](const BodyState& b) { return b.body == p.body; })) {
            BodyState b;
            b.body = p.body;
            b.velocity = p.body->Velocity();
            b.angular = p.body->AngularVelocity();
            b.gravity = p.body->UseGravity() ? g : Vec3(0);
            const btRigidBody* bt = p.body->BulletBody();
            b.linearFactor = FromBt(bt->getLinearFactor());
            b.angularFactor = FromBt(bt->getAngularFactor());
            b.invInertia = bt->getInvInertiaTensorWorld();
            b.invMass = 1 / p.body->Mass();
            bodies.push_back(b);
        }
    for (Pin& p : pins) {
        if (!p.body) continue;
        p.state = &*std::find_if(bodies.begin(), bodies.end(),
                                 [&](const BodyState& b) { return b.body == p.body; });
        p.point = p.target->TransformPoint(p.local);
        p.arm = p.point - p.body->Position();
    }

    for (int s = 0; s < steps; ++s) {
        for (ParticleActor* a : actors_)
            for (size_t i = 0; i < a->ParticleCount(); ++i) {
                if (a->stepInvMasses_[i] > 0)
                    a->velocities_[i] = (a->velocities_[i] + g * h) * keep;
                else
                    a->velocities_[i] = Vec3(0);
                a->predicted_[i] = a->positions_[i] + a->velocities_[i] * h;
            }
        for (BodyState& b : bodies) b.velocity += b.linearFactor * b.gravity * h;
        for (Pin& p : pins)
            if (!p.body) p.actor->predicted_[p.particle] = p.target->TransformPoint(p.local);
        for (int it = 0; it < std::max(1, iterations); ++it) {
            for (ParticleActor* a : actors_) {
                std::vector<Vec3>& x = a->predicted_;
                const std::vector<float>& w = a->stepInvMasses_;
                for (const RopeElement& c : a->constraints_) {
                    const size_t i = static_cast<size_t>(c.particle1), j = static_cast<size_t>(c.particle2);
                    const float sum = w[i] + w[j];
                    const Vec3 d = x[j] - x[i];
                    const float len = glm::length(d);
                    if (sum <= 0 || len < 1e-7f) continue;
                    const Vec3 corr = d * ((len - c.restLength) / (len * sum));
                    x[i] += w[i] * corr;
                    x[j] -= w[j] * corr;
                }
            }
            for (Pin& p : pins) {
                if (!p.body) continue;
                Vec3& x = p.actor->predicted_[p.particle];
                const Vec3 gap = x - (p.point + p.state->PointVelocity(p.arm) * h);
                const float len = glm::length(gap);
                if (len < 1e-7f) continue;
                const Vec3 n = gap / len;
                const float wp = p.actor->stepInvMasses_[p.particle];
                const float lambda = len / (wp + p.state->InvMassAlong(p.arm, n));
                x -= wp * lambda * n;
                // The body's share of the correction, as an impulse over the substep.
                const Vec3 impulse = n * (lambda / h);
                p.state->ApplyImpulse(p.arm, impulse);
                p.impulse += impulse;
            }
            for (const Plane& pl : planes) {
                if (pl.actor->stepInvMasses_[pl.particle] <= 0) continue;
                Vec3& x = pl.actor->predicted_[pl.particle];
                const float d = glm::dot(x - pl.point, pl.normal) - pl.actor->radii_[pl.particle];
                if (d < 0) x -= d * pl.normal;
            }
        }
        for (ParticleActor* a : actors_)
            for (size_t i = 0; i < a->ParticleCount(); ++i) {
                a->velocities_[i] = (a->predicted_[i] - a->positions_[i]) / h;
                a->positions_[i] = a->predicted_[i];
            }
        for (const Plane& pl : planes) {
            Vec3& v = pl.actor->velocities_[pl.particle];
            const float d = glm::dot(pl.actor->positions_[pl.particle] - pl.point, pl.normal) -
                            pl.actor->radii_[pl.particle];
            if (d > 1e-3f) continue;
            const Vec3 normal = glm::dot(v, pl.normal) * pl.normal;
            v = normal + (v - normal) * (1 - friction);
        }
        for (Pin& p : pins)
            if (p.body) p.point += p.state->PointVelocity(p.arm) * h;
    }
    for (const Pin& p : pins)
        if (p.body && glm::length(p.impulse) > 0)
            p.body->AddForceAtPosition(p.impulse, p.body->Position() + p.arm, ForceMode::Impulse);

    if (!args.contacts.empty()) Notify(args);
    for (ParticleActor* a : std::vector<ParticleActor*>(actors_))
        World::SafeCall(a, "AfterStep", [&] { a->AfterStep(); });
}

void RopeSolver::Notify(const RopeCollisionEventArgs& args) {
    const auto handlers = handlers_;
    for (const auto& entry : handlers) {
        const auto& handler = entry.second;  // a named variable: lambdas cannot capture bindings in C++20
        World::SafeCall(this, "OnCollision", [&] { handler(*this, args); });
    }
}

}  // namespace Engine
