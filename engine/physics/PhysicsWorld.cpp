/*
 * Runs a Bullet world in fixed steps and keeps scene objects and Bullet objects in agreement. Each
 * step copies moved poses in, simulates, writes simulated poses back, then compares touching pairs
 * with those already known and sends enter, exit and collision calls. Solid colliders below a body
 * share that body's Bullet object, while triggers and bodiless colliders get one of their own, so
 * adding or removing a body moves its colliders between the two homes. Bullet objects lead back to
 * colliders through the proxy in their user pointer, on which filtering, contacts and queries all
 * rely.
 */
#include "engine/physics/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/BulletConvert.h"
#include "engine/physics/detail/IslandWorld.h"

namespace Engine {
using namespace PhysicsDetail;

namespace {
// The world that Current() returns. The constructor saves the former value in previous_ and the
// destructor puts it back, so a world built on top of another hides it while it lives.
PhysicsWorld* g_physics = nullptr;
// A contact point counts as touching within this distance (Bullet keeps points a little apart).
constexpr float kTouchDistance = 0.01f;

// The initialiser hands over a factory for the physics stage during static initialisation; the
// variable exists to make that call happen.
[[maybe_unused]] const bool g_registered = RuntimeModules::Register(
    FrameStage::Physics, [] { return std::unique_ptr<RuntimeModule>(new PhysicsWorld()); });

// The bodies' objects lie scattered over the heap, and the sync reads the transform part of each (its
// first four cache lines): loops over them fetch the next ones ahead, so that the misses overlap.
void FetchObject(const SceneObject* o) {
    const auto* bytes = reinterpret_cast<const char*>(o);
    for (int line = 1; line < 4; ++line) __builtin_prefetch(bytes + 64 * line);
}

// The user pointer is cast unchecked, so an object in this world must carry a PhysicsProxy or null
// there.
const PhysicsProxy* ProxyOf(const btCollisionObject* o) {
    return o ? static_cast<const PhysicsProxy*>(o->getUserPointer()) : nullptr;
}

// Decides whether a collider may still send or receive notices. A handler can destroy or disable
// things between two calls, so Deliver asks again after the first side was told.
bool Live(const Collider* c) {
    if (!c || !c->InWorld() || c->IsDestroyed()) return false;
    const Rigidbody* rb = c->AttachedRigidbody();
    return !rb || !rb->IsDestroyed();
}

// Broadphase groups: an object that neither simulates nor is a trigger (a static collider, a kinematic
// body) is in the static group, which it leaves out of its own mask, as Bullet's convention has it. Two of
// them never make a pair, and the group bits in the broadphase proxy, which the broadphase has just read,
// refuse that most common pair (posed bones against posed bones) without reaching into either object.
void AddToBullet(btDiscreteDynamicsWorld& world, btCollisionObject* o, bool solidUnsimulated) {
    // With Bullet's values, StaticFilter is 2 and the mask without it is -3: 2 & -3 is 0, so two
    // such objects refuse each other, while DefaultFilter, 1, passes in both directions.
    const int group = solidUnsimulated ? btBroadphaseProxy::StaticFilter : btBroadphaseProxy::DefaultFilter;
    const int mask = solidUnsimulated ? btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter
                                      : btBroadphaseProxy::AllFilter;
    if (btRigidBody* body = btRigidBody::upcast(o))
        world.addRigidBody(body, group, mask);
    else
        world.addCollisionObject(o, group, mask);
}

struct FilterCallback : btOverlapFilterCallback {
    const std::unordered_set<uint64_t>* ignored = nullptr;
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        // The tests run from cheap to costly: group bits, then the rules in PairAllowed, then the
        // hash lookup, which is skipped while no pair is ignored. PairAllowed refuses objects
        // without a proxy, so the ids below can be read without a null check.
        if (!(p0->m_collisionFilterGroup & p1->m_collisionFilterMask) ||
            !(p1->m_collisionFilterGroup & p0->m_collisionFilterMask))
            return false;
        const auto* a = static_cast<const btCollisionObject*>(p0->m_clientObject);
        const auto* b = static_cast<const btCollisionObject*>(p1->m_clientObject);
        if (!PhysicsWorld::PairAllowed(a, b)) return false;
        if (ignored->empty()) return true;
        return !ignored->count(PhysicsWorld::PairKey(ProxyOf(a)->id, ProxyOf(b)->id));
    }
};
}  // namespace

// A trigger that moves with a body reports that body's kind, so a trigger on a dynamic body counts
// as dynamic although its own Bullet object is not simulated.
MotionKind PhysicsProxy::Kind() const {
    if (!body) return MotionKind::Static;
    return body->Kind();
}

int PhysicsProxy::Layer() const {
    return layerObject ? layerObject->Layer() : 0;
}

// Ids start at 1 and go up by one for each call. Pair keys are made of two of them, so ids must
// stay distinct among live objects. The counter has no lock.
uint32_t PhysicsProxy::NextId() {
    static uint32_t next = 1;
    return next++;
}

// The order of the members matters: the world takes the addresses of the dispatcher, broadphase,
// solver and configuration, so it is built after them and, as members go in reverse, destroyed
// before them.
struct PhysicsWorld::Bullets {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    IslandWorld world{&dispatcher, &broadphase, &solver, &config};
    FilterCallback filter;
};

// Gravity is read from Physics, which keeps it without a world, so a value set earlier takes
// effect here. The filter gets the address of ignored_, so later changes to that set reach it
// without another call.
PhysicsWorld::PhysicsWorld() : bt_(std::make_unique<Bullets>()), previous_(g_physics) {
    bt_->filter.ignored = &ignored_;
    bt_->world.getPairCache()->setOverlapFilterCallback(&bt_->filter);
    bt_->world.setGravity(ToBt(Physics::Gravity()));
    // Six solver passes per step, as common game engines use: enough for stacks and ragdolls.
    bt_->world.getSolverInfo().m_numIterations = 6;
    g_physics = this;
}

PhysicsWorld::~PhysicsWorld() {
    // Whatever is still registered lets go of this world (normally the scenes are gone by now).
    while (!joints_.empty()) RemoveJoint(joints_.back());
    while (!bodies_.empty()) RemoveBody(bodies_.back());
    while (!standalone_.empty()) RemoveCollider(standalone_.back());
    // A world that is no longer the current one leaves the pointer alone, so it cannot displace a
    // newer world.
    if (g_physics == this) g_physics = previous_;
}

PhysicsWorld* PhysicsWorld::Current() {
    return g_physics;
}

btDiscreteDynamicsWorld& PhysicsWorld::Bullet() {
    return bt_->world;
}

IslandWorld& PhysicsWorld::Islands() {
    return bt_->world;
}

Vec3 PhysicsWorld::Gravity() const {
    return FromBt(bt_->world.getGravity());
}

// Setting the world's gravity is not enough: each body's own settings are applied again, and
// bodies at rest are woken, since a sleeping body would hang where it is under the new gravity.
void PhysicsWorld::SetGravity(const Vec3& g) {
    bt_->world.setGravity(ToBt(g));
    for (Rigidbody* b : bodies_) {
        b->ApplyMassAndFlags();
        b->WakeUp();
    }
}

// ---- the fixed step ----

void PhysicsWorld::FixedStep(float dt) {
    // The order is fixed: Bullet must see the objects' new poses before it steps, and contact
    // handlers run last, when the objects already stand where the step left them and the world may
    // be changed.
    SyncIn();
    StepBullet(dt);
    WriteBack();
    DispatchContacts();
}

void PhysicsWorld::SyncIn() {
    SyncIn(false);
}

void PhysicsWorld::SyncIn(bool forQueries) {
    // Joints wait here because a body may enter the world before the one it is joined to. The
    // constraint is built from current poses, so this comes before the step.
    if (jointsPending_) AttachJoints();
    // Most bodies were not moved: they pass through a short loop whose reads overlap, and the moved ones
    // are placed after it, in their order (each body's steps touch only that body).
    auto start = [forQueries](BodySync& s) {
        // Dynamic bodies have their velocity recorded before the step, for DispatchContacts to
        // report. A sync for queries leaves out RestIfStill, which uses up the `posed` flag: run
        // twice before one step, it could put a body that was just moved to sleep.
        if (!s.kinematic)
            s.startVelocity = FromBt(s.bullet->getLinearVelocity());
        else if (!forQueries)
            RestIfStill(s);
    };
    moving_.clear();
    const size_t count = sync_.size();
    // How many entries ahead memory is requested: far enough for the data to arrive before the
    // loop gets there. It affects speed alone; the bound check below keeps the index inside sync_.
    constexpr size_t kScanAhead = 12;
    for (size_t i = 0; i < count; ++i) {
        if (i + kScanAhead < count) {
            const BodySync& next = sync_[i + kScanAhead];
            FetchObject(next.object);
            __builtin_prefetch(&next.bullet->getLinearVelocity());
        }
        BodySync& s = sync_[i];
        // Equal versions mean that nobody moved the object since the last sync or write-back.
        // WriteBack records the version after its own writes, so poses that came from Bullet are
        // not sent back to it.
        if (s.object->TransformVersion() != s.syncedVersion)
            moving_.push_back(static_cast<uint32_t>(i));
        else
            start(s);
    }
    constexpr size_t kPlaceAhead = 4;
    // moving_ holds indices into sync_, not pointers. The velocity is read after placing, so a
    // change made by Place is included.
    for (size_t k = 0; k < moving_.size(); ++k) {
        if (k + kPlaceAhead < moving_.size()) FetchObject(sync_[moving_[k + kPlaceAhead]].object);
        const uint32_t i = moving_[k];
        Rigidbody::Place(*this, i, forQueries);
        start(sync_[i]);
    }
    // Triggers and static colliders follow their objects here, also those attached to a body,
    // since their Bullet objects are separate from the body's.
    for (Collider* c : standalone_) {
        const uint64_t v = c->Object()->TransformVersion();
        if (v == c->syncedVersion_) continue;
        Vec3 p;
        Quat q;
        c->WorldPose(p, q);
        c->standalone_->setWorldTransform(ToBt(p, q));
        // A static collider is kept asleep, so its bounds are refreshed here by hand; otherwise
        // the broadphase would go on finding it at its old place.
        bt_->world.updateSingleAabb(c->standalone_);
        c->syncedVersion_ = v;
    }
}

void PhysicsWorld::RestIfStill(BodySync& s) {
    // A kinematic body that Bullet gave no velocity in the last step (it stood still) and that has not
    // been moved since sleeps: Bullet skips it, and it no longer keeps what touches it awake, until it
    // moves again (a posed stickman's bones, most of the time).
    if (s.posed) {
        // The flag covers one step: a body moved before this step stays awake for it, and the sync
        // of the next step at the earliest can put it to sleep.
        s.posed = false;
        return;
    }
    btRigidBody* b = s.bullet;
    if (b->getActivationState() == ISLAND_SLEEPING) return;
    // The comparison with zero is exact, so the slightest motion keeps the body awake. The state
    // is forced because the plain setter does nothing on a body whose deactivation is disabled.
    if (b->getLinearVelocity().isZero() && b->getAngularVelocity().isZero())
        b->forceActivationState(ISLAND_SLEEPING);
}

void PhysicsWorld::StepBullet(float dt) {
    // Zero substeps makes Bullet advance once by exactly dt. With a positive count it would gather
    // time and cut it into its own fixed steps, out of line with this one.
    bt_->world.stepSimulation(dt, 0);
}

// Queues a body for the next WriteBack. RemoveBody takes it out of the queue again, because
// WriteBack uses the body's index without checking it.
void PhysicsWorld::NoteMoved(Rigidbody* body) {
    moved_.push_back(body);
}

void PhysicsWorld::WriteBack() {
    if (moved_.empty()) return;
    // Parents before children, so that a child's world pose is set against its parent's new pose.
    auto& order = writeOrder_;
    order.clear();
    // An object's depth changes only with the structure of the scene: it is counted again after a change.
    const uint64_t structure = StructureVersion::Current();
    constexpr size_t kAhead = 8;
    for (size_t k = 0; k < moved_.size(); ++k) {
        if (k + kAhead < moved_.size()) __builtin_prefetch(&moved_[k + kAhead]->index_);
        Rigidbody* b = moved_[k];
        BodySync& s = sync_[b->index_];
        // The parent chain is walked only when the scene's structure changed since the depth was
        // counted. A root has depth 0, its child 1 and a grandchild 2.
        if (s.depthAt != structure) {
            s.depth = 0;
            for (const SceneObject* p = s.object->Parent(); p; p = p->Parent()) ++s.depth;
            s.depthAt = structure;
        }
        order.emplace_back(s.depth, b);
    }
    // The sort is stable, so bodies of equal depth keep the order in which they were noted and a
    // run gives the same order of writes each time.
    std::stable_sort(order.begin(), order.end(),
                     [](const auto& x, const auto& y) { return x.first < y.first; });
    for (size_t k = 0; k < order.size(); ++k) {
        if (k + kAhead < order.size()) {
            const BodySync& next = sync_[order[k + kAhead].second->index_];
            FetchObject(next.object);
            __builtin_prefetch(&next.bullet->getWorldTransform());
        }
        const auto [depth, b] = order[k];
        b->movedThisStep_ = false;
        const btTransform object = b->ObjectPose();
        SceneObject* o = b->Object();
        const Vec3 p = FromBt(object.getOrigin());
        // Bullet's rotation passes through a matrix and picks up rounding errors; normalising
        // keeps them from reaching the object as scale or skew.
        const Quat q = glm::normalize(FromBt(object.getRotation()));
        // Without a parent, local and world pose are the same, so the conversion through a parent
        // can be left out.
        if (depth == 0) {
            o->SetLocalPosition(p);
            o->SetLocalRotation(q);
        } else {
            o->SetPosition(p);
            o->SetRotation(q);
        }
        // Read after both writes. Taken any earlier, it would differ from the object's version and
        // the next SyncIn would take the result of the step for a move from outside.
        sync_[b->index_].syncedVersion = o->TransformVersion();
    }
    moved_.clear();
}

void PhysicsWorld::DispatchContacts() {
    // Each pair seen touching below gets this number. A pair that still carries an older one after
    // the loop was not touching in this step.
    ++stepStamp_;
    btCollisionDispatcher& d = bt_->dispatcher;
    const int count = d.getNumManifolds();
    for (int i = 0; i < count; ++i) {
        btPersistentManifold* m = d.getManifoldByIndexInternal(i);
        const int n = m->getNumContacts();
        // Between two sleeping (or static) objects nothing changed: their pair, if any, stays as it was.
        if (n == 0 || (!m->getBody0()->isActive() && !m->getBody1()->isActive())) continue;
        int best = -1;
        // Picks the deepest point within the touch distance. For distances 0.02, 0.004 and -0.001
        // the first is refused, the second taken, and the third, which overlaps, replaces it. If
        // none is near enough, the pair does not count as touching.
        float bestDistance = kTouchDistance;
        for (int j = 0; j < n; ++j) {
            const float dist = m->getContactPoint(j).getDistance();
            if (dist <= bestDistance) {
                bestDistance = dist;
                best = j;
            }
        }
        if (best < 0) continue;
        const btManifoldPoint& pt = m->getContactPoint(best);
        uint32_t idA = 0, idB = 0;
        // The point's indices name the child shapes, so a body with several colliders reports the
        // one that was hit, and two bodies can have several pairs at once.
        Collider* a = ColliderOf(m->getBody0(), pt.m_index0, idA);
        Collider* b = ColliderOf(m->getBody1(), pt.m_index1, idB);
        if (!a || !b || a == b) continue;
        auto [it, inserted] = pairs_.try_emplace(PairKey(idA, idB));
        Pair& pair = it->second;
        pair.stamp = stepStamp_;
        // A pair already known gets a fresh stamp and nothing more, so enter and collision calls
        // come once per touch, not on every step.
        if (!inserted) continue;
        pair.a = Ref<Collider>(a);
        pair.b = Ref<Collider>(b);
        pair.rawA = a;
        pair.rawB = b;
        pair.trigger = a->IsTrigger() || b->IsTrigger();
        Notice notice{pair.trigger ? Notice::Enter : Notice::Collide, pair.a, pair.b};
        notice.key = it->first;
        notice.point = FromBt((pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * 0.5f);
        // Bullet's normal points from B towards A, so it suits the first side as it is; Deliver
        // negates it for the second.
        notice.normal = FromBt(pt.m_normalWorldOnB);
        // Velocities from before the step: after it the solver has already answered the impact.
        const Vec3 va = a->AttachedRigidbody() ? a->AttachedRigidbody()->StepStartVelocity() : Vec3(0);
        const Vec3 vb = b->AttachedRigidbody() ? b->AttachedRigidbody()->StepStartVelocity() : Vec3(0);
        // The other side's velocity as seen from the first: if `a` falls at (0, -5, 0) onto a
        // static `b`, this is (0, 5, 0), and the second side is given (0, -5, 0).
        notice.relativeVelocity = vb - va;
        notices_.push_back(std::move(notice));
    }
    // Uses the raw pointers kept in the pair. That holds because RemoveCollider drops a collider's
    // pairs before it lets go of the collider.
    auto asleep = [this](Collider* c) {
        const btCollisionObject* o = BulletObjectOf(c);
        return o && !o->isActive();
    };
    for (auto it = pairs_.begin(); it != pairs_.end();) {
        // Sleeping pairs were skipped above and have an old stamp although they still touch;
        // without the second test they would end as soon as both sides fell asleep, and start
        // again on waking.
        if (it->second.stamp == stepStamp_ || (asleep(it->second.rawA) && asleep(it->second.rawB))) {
            ++it;
            continue;
        }
        // Only triggers report the end of a touch; a collision pair is forgotten silently and can
        // report a new collision later.
        if (it->second.trigger) {
            Notice exit{Notice::Exit, it->second.a, it->second.b};
            exit.key = it->first;
            notices_.push_back(std::move(exit));
        }
        it = pairs_.erase(it);
    }
    if (notices_.empty()) return;
    std::vector<Notice> batch;
    // Calls go out only after the loops over manifolds and pairs, since handlers may add or remove
    // colliders and so change both. The swap leaves notices_ empty for whatever is queued
    // meanwhile.
    batch.swap(notices_);
    for (const Notice& n : batch) Deliver(n);
}

// A notice holds references, not raw pointers, because handlers of earlier notices in the batch
// may have destroyed its colliders. If either side is gone, neither is told.
void PhysicsWorld::Deliver(const Notice& n) {
    Collider* a = n.a.Get();
    Collider* b = n.b.Get();
    if (!Live(a) || !Live(b)) return;
    // Marks a side as told just before its handlers run. DropPairsOf reads these marks, so a
    // trigger removed inside the first side's handler sends its exit to that side and not to the
    // one that never heard of the entry.
    auto entered = [&](bool first) {
        if (n.kind != Notice::Enter) return;
        auto it = pairs_.find(n.key);
        // An earlier handler may have removed the pair; then there is nothing to mark.
        if (it == pairs_.end()) return;
        (it->second.rawA == (first ? a : b) ? it->second.enteredA : it->second.enteredB) = true;
    };
    entered(true);
    DeliverTo(a, b, n.kind, n.point, n.normal, n.relativeVelocity);
    // What the first side's handlers destroyed or disabled sends nothing further.
    if (!Live(n.a.Get()) || !Live(n.b.Get())) return;
    entered(false);
    DeliverTo(b, a, n.kind, n.point, -n.normal, -n.relativeVelocity);
}

void PhysicsWorld::DeliverTo(Collider* self, Collider* other, Notice::Kind kind, const Vec3& point,
                             const Vec3& normal, const Vec3& relativeVelocity) {
    Contact contact;
    contact.otherCollider = other;
    contact.otherObject = other->Object();
    // A collision names the other body's object, as engines do; a trigger names the collider's.
    if (kind == Notice::Collide && other->AttachedRigidbody())
        contact.otherObject = other->AttachedRigidbody()->Object();
    contact.point = point;
    contact.normal = normal;
    contact.relativeVelocity = relativeVelocity;
    const Ref<Collider> selfRef(self);
    auto send = [&](SceneObject* o) {
        const auto& comps = o->Components();
        // Goes by index and reads the size anew each round, because a handler may add components
        // and make the list reallocate, which would break an iterator.
        for (size_t i = 0; i < comps.size(); ++i) {
            SceneComponent* c = comps[i].get();
            // Checked right before each call, as a handler that ran earlier in this loop may have
            // disabled or destroyed the component.
            if (!c->IsActiveAndEnabled() || c->IsDestroyed()) continue;
            switch (kind) {
                case Notice::Enter:
                    World::SafeCall(c, "OnTriggerEnter", [&] { c->OnTriggerEnter(contact); });
                    break;
                case Notice::Exit:
                    World::SafeCall(c, "OnTriggerExit", [&] { c->OnTriggerExit(contact); });
                    break;
                case Notice::Collide:
                    World::SafeCall(c, "OnCollisionEnter", [&] { c->OnCollisionEnter(contact); });
                    break;
            }
        }
    };
    SceneObject* own = self->Object();
    Rigidbody* body = self->AttachedRigidbody();
    SceneObject* bodyObject = body ? body->Object() : nullptr;
    send(own);
    // A collider on a child object also informs the object of its body. If both are one object it
    // was served above and must not hear twice; if the handlers there destroyed the collider, the
    // body is not told.
    if (bodyObject && bodyObject != own && selfRef) send(bodyObject);
}

// ---- bodies ----

void PhysicsWorld::AddBody(Rigidbody* body) {
    body->world_ = this;
    // The index serves bodies_ and sync_ alike, so both lists must grow and shrink together.
    body->index_ = static_cast<uint32_t>(bodies_.size());
    bodies_.push_back(body);
    BodySync s;
    s.object = body->Object();
    // The start velocity and the posed flag come back from the body, where RemoveBody left them,
    // so leaving and re-entering the world does not lose them.
    s.startVelocity = body->stepStartVelocity_;
    s.kinematic = body->isKinematic_;
    s.posed = body->posedSinceStep_;
    sync_.push_back(s);
    body->proxy_.body = body;
    // Colliders below that were static (or moved with a body further up) now move with this body.
    std::vector<Collider*> mine;
    // The nearest body up the hierarchy owns a collider, so those below a nested body are left to
    // that one.
    for (Collider* c : body->Object()->GetComponentsInChildren<Collider>())
        if (c->InWorld() && c->Object()->GetComponentInParent<Rigidbody>() == body) mine.push_back(c);
    // All colliders leave their old homes before any joins the new body, as Unhome clears
    // attached_ and would undo the assignment below.
    for (Collider* c : mine) Unhome(c);
    for (Collider* c : mine) {
        c->attached_ = body;
        if (!c->IsTrigger()) body->colliders_.push_back(c);
    }
    // Solid colliders are listed by now, so the body can take its shape from them. Triggers follow
    // afterwards, each as an object of its own that is marked as moving with the body.
    body->CreateBulletBody();
    AddToBullet(bt_->world, body->body_, body->isKinematic_);
    for (Collider* c : mine)
        if (c->IsTrigger()) AddStandalone(c);
    jointsPending_ = true;
}

void PhysicsWorld::RemoveBody(Rigidbody* body) {
    // Joints go first, while the Bullet bodies that their constraints refer to still exist.
    DetachJointsOf(body);
    // Works on a copy, because Unhome erases from both lists being read here.
    std::vector<Collider*> mine = body->colliders_;
    for (Collider* c : standalone_)
        if (c->attached_ == body) mine.push_back(c);
    for (Collider* c : mine) Unhome(c);
    body->colliders_.clear();
    bt_->world.removeRigidBody(body->body_);
    moved_.erase(std::remove(moved_.begin(), moved_.end(), body), moved_.end());
    // What the body was last given stays with it while it is out of the world.
    body->stepStartVelocity_ = sync_[body->index_].startVelocity;
    body->posedSinceStep_ = sync_[body->index_].posed;
    // Fills the gap with the last entry instead of shifting the rest: removing A from [A, B, C]
    // gives [C, B], and C's index becomes 0. If the body is itself the last, the copies change
    // nothing.
    Rigidbody* last = bodies_.back();
    bodies_[body->index_] = last;
    sync_[body->index_] = sync_.back();
    last->index_ = body->index_;
    bodies_.pop_back();
    sync_.pop_back();
    body->DestroyBulletBody();
    // Has to come before the colliders are homed again: Home compares this pointer and would
    // otherwise attach them to the body that is leaving.
    body->world_ = nullptr;
    body->movedThisStep_ = false;
    // Its colliders stay in the world as static ones (or move with a body further up), keeping their pairs.
    for (Collider* c : mine) Home(c);
}

void PhysicsWorld::ReaddBody(Rigidbody* body) {
    if (!body->body_) return;
    // Bullet fixes group and mask when an object is added and asks the filter when a pair forms,
    // so a changed kind, shape or filter takes effect only by leaving and entering again.
    bt_->world.removeRigidBody(body->body_);
    body->ApplyMassAndFlags();
    // Joints first: a body that now simulates finds its pairs with its joined bodies already kept apart.
    for (Joint* j : body->joints_) j->Place(*this);
    AddToBullet(bt_->world, body->body_, body->isKinematic_);
}

// ---- colliders ----

void PhysicsWorld::AddCollider(Collider* c) {
    c->world_ = this;
    Home(c);
}

void PhysicsWorld::RemoveCollider(Collider* c) {
    // Pairs are dropped while the collider is still registered, so that objects inside a trigger
    // can be told it left with the collider itself as the other side.
    DropPairsOf(c, c->IsTrigger());
    Unhome(c);
    c->world_ = nullptr;
}

// Chooses where a collider lives. A solid one below a body in this world becomes part of that
// body's shape; a trigger there gets its own object but remembers the body; without such a body it
// stands alone as static.
void PhysicsWorld::Home(Collider* c) {
    c->world_ = this;
    Rigidbody* rb = c->Object()->GetComponentInParent<Rigidbody>();
    if (rb && rb->InWorld() && rb->world_ == this) {
        c->attached_ = rb;
        if (c->IsTrigger()) {
            AddStandalone(c);
        } else {
            rb->colliders_.push_back(c);
            rb->Reshape();
            // Adding a shape can change the body's mass and bounds, so the body enters the world
            // anew.
            ReaddBody(rb);
        }
    } else {
        c->attached_ = nullptr;
        AddStandalone(c);
    }
}

// Undoes Home but keeps the pairs and world_, so a collider that merely changes its home does not
// report a second entry.
void PhysicsWorld::Unhome(Collider* c) {
    if (c->standalone_) {
        RemoveStandalone(c);
    } else if (Rigidbody* rb = c->attached_) {
        auto& list = rb->colliders_;
        list.erase(std::remove(list.begin(), list.end(), c), list.end());
        if (rb->body_) {
            rb->Reshape();
            ReaddBody(rb);
        }
    }
    c->attached_ = nullptr;
    // The shape is released last, when neither the standalone object nor the body's list uses it
    // any more; Bullet shapes are held by plain pointer.
    c->shape_.reset();
}

void PhysicsWorld::AddStandalone(Collider* c) {
    // A mirrored object has negative scale, but a shape needs positive sizes: (-2, 1, 1) becomes
    // (2, 1, 1).
    Vec3 scale = glm::abs(c->Object()->LossyScale());
    c->shape_ = c->CreateShape(scale);
    auto* o = new btCollisionObject();
    o->setCollisionShape(c->shape_.get());
    Vec3 p;
    Quat q;
    c->WorldPose(p, q);
    o->setWorldTransform(ToBt(p, q));
    c->proxy_.body = c->attached_;
    c->proxy_.collider = c;
    c->proxy_.layerObject = c->Object();
    c->proxy_.trigger = c->IsTrigger();
    // The proxy is part of the collider, so the collider must outlive this Bullet object;
    // RemoveStandalone ends that tie.
    o->setUserPointer(&c->proxy_);
    int flags = o->getCollisionFlags();
    if (c->IsTrigger()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    if (c->attached_) {
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
        // Without this the trigger of a body could fall asleep, and DispatchContacts passes over
        // contacts in which both sides are asleep.
        o->setActivationState(DISABLE_DEACTIVATION);
    } else {
        flags |= btCollisionObject::CF_STATIC_OBJECT;
    }
    o->setCollisionFlags(flags);
    if (const auto& m = c->Material()) {
        o->setFriction(m->friction);
        o->setRestitution(m->bounciness);
    } else {
        // The same friction as a default PhysicsMaterial, so a collider without a material behaves
        // like one with an unchanged material; Bullet's own default differs.
        o->setFriction(0.6f);
    }
    c->standalone_ = o;
    c->syncedVersion_ = c->Object()->TransformVersion();
    AddToBullet(bt_->world, o, !c->attached_ && !c->IsTrigger());
    // A static collider never moves on its own: Bullet need not refresh its bounds every step.
    if (!c->attached_) o->setActivationState(ISLAND_SLEEPING);
    standalone_.push_back(c);
}

void PhysicsWorld::RemoveStandalone(Collider* c) {
    // Leaves the world before it is deleted, since the world and its cached pairs refer to it by
    // pointer.
    bt_->world.removeCollisionObject(c->standalone_);
    delete c->standalone_;
    c->standalone_ = nullptr;
    standalone_.erase(std::remove(standalone_.begin(), standalone_.end(), c), standalone_.end());
}

// Removes a collider's pairs first and tells the others afterwards, since the handlers called here
// may change pairs_ during the walk.
void PhysicsWorld::DropPairsOf(Collider* c, bool notifyTriggerExit) {
    std::vector<Collider*> inside;
    for (auto it = pairs_.begin(); it != pairs_.end();) {
        Pair& p = it->second;
        if (p.rawA != c && p.rawB != c) {
            ++it;
            continue;
        }
        const bool otherIsA = p.rawB == c;
        Collider* other = otherIsA ? p.a.Get() : p.b.Get();
        const bool otherEntered = otherIsA ? p.enteredA : p.enteredB;
        // The exit goes only to a side whose entry was delivered, so enter and exit calls stay
        // matched for it. Collision pairs send nothing.
        if (notifyTriggerExit && p.trigger && other && otherEntered) inside.push_back(other);
        it = pairs_.erase(it);
    }
    // Whoever was inside a trigger that goes away is told it left.
    const Ref<Collider> self(c);
    for (Collider* other : inside) {
        Collider* live = Ref<Collider>(other).Get();
        // `self` turns null if a handler destroyed the collider, and then the remaining ones are
        // not told.
        if (!Live(live) || !self) continue;
        DeliverTo(live, c, Notice::Exit, live->Object()->Position(), Vec3(0), Vec3(0));
    }
}

Collider* PhysicsWorld::ColliderOf(const btCollisionObject* object, int childIndex) {
    uint32_t id = 0;
    return ColliderOf(object, childIndex, id);
}

Collider* PhysicsWorld::ColliderOf(const btCollisionObject* object, int childIndex, uint32_t& id) {
    const PhysicsProxy* p = ProxyOf(object);
    if (!p) return nullptr;
    // A standalone object has one collider, so the child index is not needed; the same goes for a
    // body with a single shape, whose index may be -1.
    if (p->collider) {
        id = p->id;  // the collider's own proxy
        return p->collider;
    }
    if (p->onlyShape) {
        id = p->onlyShapeId;
        return p->onlyShape;
    }
    if (!p->body) return nullptr;
    // The child index is used as a position in the body's list, so the order of the list must
    // match the order of the child shapes. An index outside the list gives null, not a wrong
    // collider.
    const auto& list = p->body->Colliders();
    if (childIndex < 0 || static_cast<size_t>(childIndex) >= list.size()) return nullptr;
    Collider* c = list[static_cast<size_t>(childIndex)];
    id = c->Id();
    return c;
}

bool PhysicsWorld::PairAllowed(const btCollisionObject* a, const btCollisionObject* b) {
    const PhysicsProxy* pa = ProxyOf(a);
    const PhysicsProxy* pb = ProxyOf(b);
    if (!pa || !pb) return false;
    // A trigger on a body would otherwise keep touching the solid colliders of that same body.
    if (pa->body && pa->body == pb->body) return false;
    if (pa->body && pb->body &&
        (pa->body->KeptApartFrom() == pb->body || pb->body->KeptApartFrom() == pa->body))
        return false;
    const MotionKind ka = pa->Kind();
    const MotionKind kb = pb->Kind();
    // When neither side is dynamic, one must be a trigger and one must move. A kinematic hand in a
    // static trigger passes; a kinematic door against a static wall, or two static triggers, do
    // not.
    if (ka != MotionKind::Dynamic && kb != MotionKind::Dynamic) {
        if (ka == MotionKind::Static && kb == MotionKind::Static) return false;
        if (!pa->trigger && !pb->trigger) return false;
    }
    if (!Physics::LayersCollide(pa->Layer(), pb->Layer())) return false;
    // Asked in both directions, as Bullet keeps the list of excluded partners on each object.
    return a->checkCollideWith(b) && b->checkCollideWith(a);
}

btCollisionObject* PhysicsWorld::BulletObjectOf(Collider* c) const {
    if (c->standalone_) return c->standalone_;
    if (c->attached_) return c->attached_->body_;
    return nullptr;
}

// Objects not in the broadphase have no handle and so no pair to remove.
void PhysicsWorld::RemovePair(const btCollisionObject* a, const btCollisionObject* b) {
    if (!a || !b || !a->getBroadphaseHandle() || !b->getBroadphaseHandle()) return;
    bt_->world.getPairCache()->removeOverlappingPair(const_cast<btCollisionObject*>(a)->getBroadphaseHandle(),
                                                     const_cast<btCollisionObject*>(b)->getBroadphaseHandle(),
                                                     &bt_->dispatcher);
}

void PhysicsWorld::IgnoreCollision(Collider* a, Collider* b, bool ignore) {
    if (!a || !b) return;
    btCollisionObject* oa = BulletObjectOf(a);
    btCollisionObject* ob = BulletObjectOf(b);
    // Solid colliders of a body are filtered as that body.
    const uint32_t ia = (!a->standalone_ && a->attached_) ? a->attached_->proxy_.id : a->Id();
    const uint32_t ib = (!b->standalone_ && b->attached_) ? b->attached_->proxy_.id : b->Id();
    // The key is built from the same ids that FilterCallback looks up. Ignoring one solid collider
    // of a body therefore holds for all its solid colliders, but not for its triggers.
    const uint64_t key = PairKey(ia, ib);
    if (ignore) {
        ignored_.insert(key);
        // The filter is asked only when a pair forms, so one that already overlaps has to be taken
        // out by hand.
        RemovePair(oa, ob);
    } else if (ignored_.erase(key)) {
        // The broadphase does not offer a refused pair again while the two go on overlapping, so
        // lifting the ban needs the pairs found anew. If the pair was not ignored, this costly
        // pass is skipped.
        RefilterAll();
    }
}

void PhysicsWorld::RefilterAll() {
    // Taking every object out and in again finds its pairs anew under the current filters.
    for (Rigidbody* b : bodies_) ReaddBody(b);
    for (Collider* c : standalone_) {
        bt_->world.removeCollisionObject(c->standalone_);
        AddToBullet(bt_->world, c->standalone_, !c->attached_ && !c->IsTrigger());
        if (!c->attached_) c->standalone_->setActivationState(ISLAND_SLEEPING);
    }
}

// ---- joints ----

void PhysicsWorld::AddJoint(Joint* joint) {
    joint->world_ = this;
    joints_.push_back(joint);
    // A joint whose bodies are not both in the world yet stays in the list and is tried again at
    // the next sync.
    if (!joint->TryAttach(*this)) jointsPending_ = true;
}

void PhysicsWorld::RemoveJoint(Joint* joint) {
    joint->Detach(*this);
    joints_.erase(std::remove(joints_.begin(), joints_.end(), joint), joints_.end());
    joint->world_ = nullptr;
}

void PhysicsWorld::AttachJoints() {
    // Cleared first and set again by any joint that still cannot attach, so once all are attached
    // the syncs skip this loop.
    jointsPending_ = false;
    for (Joint* j : joints_)
        if (!j->Attached() && !j->TryAttach(*this)) jointsPending_ = true;
}

void PhysicsWorld::DetachJointsOf(Rigidbody* body) {
    if (body->joints_.empty()) return;
    while (!body->joints_.empty()) body->joints_.back()->Detach(*this);
    // The joints stay registered with the world and are built again once both of their bodies are
    // in it.
    jointsPending_ = true;
}

// ---- queries ----

namespace {
bool Accept(const Collider* c, LayerMask mask, bool triggers) {
    return c && mask.Contains(c->Object()->Layer()) && (triggers || !c->IsTrigger()) && !c->IsDestroyed();
}

// Broadphase filter of every query: only bodies of this world, triggers only when the query wants them, and
// only objects with a collider on a layer the query looks at, so the shape tests skip everything else (the
// exact test per hit shape follows in Accept).
bool Considered(const btCollisionObject* o, LayerMask mask, bool triggers) {
    const PhysicsProxy* p = ProxyOf(o);
    if (!p || (!triggers && p->trigger)) return false;
    if (p->collider) return mask.Contains(p->collider->Object()->Layer());
    if (!p->body) return true;
    for (const Collider* c : p->body->Colliders())
        if (mask.Contains(c->Object()->Layer())) return true;
    return false;
}

// The collider a ray or sweep result hit, or null when the query does not accept it or it lies farther
// than the nearest hit so far.
Collider* NearestAccepted(const btCollisionObject* o, const btCollisionWorld::LocalShapeInfo* shape,
                          btScalar fraction, btScalar closest, LayerMask mask, bool triggers) {
    // For a compound shape Bullet puts the child's index into m_triangleIndex. Without shape info,
    // -1 is passed, which is enough when the object has one collider.
    const int child = shape ? shape->m_triangleIndex : -1;
    Collider* c = PhysicsWorld::ColliderOf(o, child);
    if (!Accept(c, mask, triggers) || fraction > closest) return nullptr;
    return c;
}

btVector3 WorldNormal(const btCollisionObject* o, const btVector3& normal, bool inWorldSpace) {
    // Only the rotation is applied, since a direction must not take on the object's position.
    return inWorldSpace ? normal : o->getWorldTransform().getBasis() * normal;
}

struct RayCallback : btCollisionWorld::RayResultCallback {
    LayerMask mask;
    bool triggers = false;
    Collider* collider = nullptr;
    btVector3 normal{0, 0, 0};
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return Considered(static_cast<const btCollisionObject*>(proxy->m_clientObject), mask, triggers);
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        Collider* c = NearestAccepted(r.m_collisionObject, r.m_localShapeInfo, r.m_hitFraction,
                                      m_closestHitFraction, mask, triggers);
        // Returning the present fraction leaves the ray at its length, so a refused hit does not
        // hide what lies behind it: a hit at 0.2 on an unwanted layer is passed over and one at
        // 0.5 can still win.
        if (!c) return m_closestHitFraction;
        m_closestHitFraction = r.m_hitFraction;
        m_collisionObject = r.m_collisionObject;
        collider = c;
        normal = WorldNormal(r.m_collisionObject, r.m_hitNormalLocal, normalInWorldSpace);
        return r.m_hitFraction;
    }
};

struct SweepCallback : btCollisionWorld::ConvexResultCallback {
    LayerMask mask;
    bool triggers = false;
    const btCollisionObject* ignore = nullptr;
    Collider* collider = nullptr;
    btVector3 normal{0, 0, 0}, point{0, 0, 0};
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return o != ignore && Considered(o, mask, triggers);
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        Collider* c = NearestAccepted(r.m_hitCollisionObject, r.m_localShapeInfo, r.m_hitFraction,
                                      m_closestHitFraction, mask, triggers);
        if (!c) return m_closestHitFraction;
        m_closestHitFraction = r.m_hitFraction;
        collider = c;
        // Despite its name Bullet gives this point in world space, so it is stored unturned, while
        // the normal may need turning.
        point = r.m_hitPointLocal;
        normal = WorldNormal(r.m_hitCollisionObject, r.m_hitNormalLocal, normalInWorldSpace);
        return r.m_hitFraction;
    }
};

struct OverlapCallback : btCollisionWorld::ContactResultCallback {
    LayerMask mask;
    bool triggers = false;
    const btCollisionObject* probe = nullptr;
    std::vector<Collider*> found;
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return Considered(static_cast<const btCollisionObject*>(proxy->m_clientObject), mask, triggers);
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                             const btCollisionObjectWrapper* w1, int, int index1) override {
        // Bullet also reports points where the shapes are close but apart; those have a positive
        // distance and do not count.
        if (cp.getDistance() > 0) return 0;
        // The probe can be on either side of the contact, so collider and child index are taken
        // from the side that is not the probe.
        const bool first = w0->getCollisionObject() == probe;
        Collider* c = PhysicsWorld::ColliderOf(first ? w1->getCollisionObject() : w0->getCollisionObject(),
                                               first ? index1 : index0);
        // One collider can yield several contact points, so it is looked up in the list before it
        // is added.
        if (Accept(c, mask, triggers) && std::find(found.begin(), found.end(), c) == found.end())
            found.push_back(c);
        return 0;
    }
};

void FillHit(RaycastHit* hit, Collider* c, const Vec3& point, const Vec3& normal, float distance) {
    if (!hit) return;
    hit->point = point;
    // A zero normal is passed on as it is, because normalising it would divide by zero.
    hit->normal = glm::length(normal) > 0 ? glm::normalize(normal) : normal;
    hit->distance = distance;
    hit->collider = c;
    hit->object = c->Object();
    hit->rigidbody = c->AttachedRigidbody();
}

// Casts need a finite end: an endless cast reaches far past any level.
constexpr float kLongestCast = 1.0e5f;
}  // namespace

bool PhysicsWorld::Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, LayerMask mask,
                           bool triggers, RaycastHit* hit) {
    const float len = glm::length(direction);
    // Written as a negation so that a NaN distance is refused too, along with zero and negative
    // ones.
    if (len <= 0 || !(maxDistance > 0)) return false;
    const Vec3 dir = direction / len;
    // An infinite distance times a zero component of the direction would be NaN, so the ray's end
    // is capped before it is computed.
    const float dist = std::min(maxDistance, kLongestCast);
    RayCallback cb;
    cb.mask = mask;
    cb.triggers = triggers;
    const btVector3 from = ToBt(origin), to = ToBt(origin + dir * dist);
    bt_->world.rayTest(from, to, cb);
    if (!cb.collider) return false;
    // The fraction is relative to the capped length and the direction has length 1: with direction
    // (0, 0, 2), distance 10 and fraction 0.3, the hit lies 3 units away, not 6.
    FillHit(hit, cb.collider, origin + dir * (dist * cb.m_closestHitFraction), FromBt(cb.normal),
            dist * cb.m_closestHitFraction);
    return true;
}

bool PhysicsWorld::SphereCast(const Vec3& origin, float radius, const Vec3& direction, float maxDistance,
                              LayerMask mask, bool triggers, RaycastHit* hit, const Rigidbody* ignore) {
    if (!(radius > 0)) return false;
    btSphereShape sphere(radius);
    return Sweep(sphere, btQuaternion::getIdentity(), origin, direction, maxDistance, mask, triggers, hit,
                 ignore);
}

bool PhysicsWorld::CapsuleCast(const Vec3& point1, const Vec3& point2, float radius, const Vec3& direction,
                               float maxDistance, LayerMask mask, bool triggers, RaycastHit* hit) {
    if (!(radius > 0)) return false;
    const Vec3 axis = point2 - point1;
    const float height = glm::length(axis);
    // End centres that coincide give no axis to turn onto, and the shape is then a sphere anyway.
    if (height <= 0) return SphereCast(point1, radius, direction, maxDistance, mask, triggers, hit);
    // Bullet's capsule lies along its y axis: turn y onto the axis between the two end centres.
    btCapsuleShape capsule(radius, height);
    // Bullet's height is the distance between the end centres without the caps: centres (0, 0, 0)
    // and (0, 2, 0) with radius 0.5 give height 2, a capsule 3 long, centred at (0, 1, 0).
    const Quat turn = glm::rotation(Vec3(0, 1, 0), axis / height);
    return Sweep(capsule, ToBt(turn), (point1 + point2) * 0.5f, direction, maxDistance, mask, triggers, hit,
                 nullptr);
}

bool PhysicsWorld::Sweep(const btConvexShape& shape, const btQuaternion& rotation, const Vec3& origin,
                         const Vec3& direction, float maxDistance, LayerMask mask, bool triggers,
                         RaycastHit* hit, const Rigidbody* ignore) {
    const float len = glm::length(direction);
    if (len <= 0 || !(maxDistance > 0)) return false;
    const Vec3 dir = direction / len;
    const float dist = std::min(maxDistance, kLongestCast);
    SweepCallback cb;
    cb.mask = mask;
    cb.triggers = triggers;
    // Excludes the body's own Bullet object, and with it its solid colliders; its triggers are
    // separate objects and can still be hit when the query wants triggers.
    cb.ignore = ignore ? ignore->body_ : nullptr;
    btTransform from(rotation, ToBt(origin));
    // Both ends have the same rotation, so the shape slides without turning and the fraction times
    // the length is the distance travelled.
    btTransform to(rotation, ToBt(origin + dir * dist));
    bt_->world.convexSweepTest(&shape, from, to, cb);
    if (!cb.collider) return false;
    FillHit(hit, cb.collider, FromBt(cb.point), FromBt(cb.normal), dist * cb.m_closestHitFraction);
    return true;
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(const Vec3& center, float radius, LayerMask mask,
                                                   bool triggers) {
    if (!(radius > 0)) return {};
    btSphereShape sphere(radius);
    // The probe lives on the stack and is never added to the world, so it needs no proxy and
    // leaves no pairs behind.
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(center)));
    OverlapCallback cb;
    cb.mask = mask;
    cb.triggers = triggers;
    cb.probe = &probe;
    bt_->world.contactTest(&probe, cb);
    return cb.found;
}

}  // namespace Engine
