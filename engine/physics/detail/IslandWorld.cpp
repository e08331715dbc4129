#include "engine/physics/detail/IslandWorld.h"

#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

#include <algorithm>
#include <cstring>

namespace Engine::PhysicsDetail {

namespace {
// A joint belongs to the island of its first body, or of its second when the first is static or kinematic.
int IslandOf(const btTypedConstraint* c) {
    const int a = c->getRigidBodyA().getIslandTag();
    return a >= 0 ? a : c->getRigidBodyB().getIslandTag();
}

bool SameBits(const btVector3& a, const btVector3& b) {
    return std::memcmp(a.m_floats, b.m_floats, sizeof(a.m_floats)) == 0;
}

// Exactly +0 in every lane, as Bullet leaves the velocities of a body it put to sleep.
bool Zero(const btVector3& v) {
    constexpr btScalar zero[4] = {};
    return std::memcmp(v.m_floats, zero, sizeof(zero)) == 0;
}

bool SameBits(const btTransform& a, const btTransform& b) {
    for (int r = 0; r < 3; ++r)
        if (!SameBits(a.getBasis()[r], b.getBasis()[r])) return false;
    return SameBits(a.getOrigin(), b.getOrigin());
}
}  // namespace

IslandWorld::IslandWorld(btDispatcher* dispatcher, btDbvtBroadphase* broadphase, btConstraintSolver* solver,
                         btCollisionConfiguration* config)
    : btDiscreteDynamicsWorld(dispatcher, broadphase, solver, config), broadphase_(broadphase) {}

int IslandWorld::IndexOf(const btTypedConstraint* constraint) const {
    for (int i = 0; i < ordered_.size(); ++i)
        if (ordered_[i].constraint == constraint) return i;
    return ordered_.size();
}

void IslandWorld::addConstraint(btTypedConstraint* constraint, bool disableCollisionsBetweenLinkedBodies) {
    ordered_.push_back({constraint, false});
    btDiscreteDynamicsWorld::addConstraint(constraint, disableCollisionsBetweenLinkedBodies);
}

void IslandWorld::removeConstraint(btTypedConstraint* constraint) {
    const int i = IndexOf(constraint);
    if (i == ordered_.size()) return;
    if (!ordered_[i].parked) btDiscreteDynamicsWorld::removeConstraint(constraint);
    ordered_.removeAtIndex(i);
}

void IslandWorld::AddParked(btTypedConstraint* constraint) {
    ordered_.push_back({constraint, true});
}

void IslandWorld::Park(btTypedConstraint* constraint) {
    btDiscreteDynamicsWorld::removeConstraint(constraint);
    ordered_[IndexOf(constraint)].parked = true;
}

void IslandWorld::Unpark(btTypedConstraint* constraint) {
    btDiscreteDynamicsWorld::addConstraint(constraint, true);
    ordered_[IndexOf(constraint)].parked = false;
}

// ---- bounds ----

bool IslandWorld::Swept(const btCollisionObject& o) const {
    return getDispatchInfo().m_useContinuous && o.getInternalType() == btCollisionObject::CO_RIGID_BODY &&
           !o.isStaticOrKinematicObject();
}

bool IslandWorld::Bounds::Holds(const btCollisionObject& o, bool sweptNow, btScalar marginNow,
                                const btTransform& interpolated) const {
    const btBroadphaseProxy* p = o.getBroadphaseHandle();
    return p == proxy && p->m_uniqueId == proxyId && o.getCollisionShape() == shape && sweptNow == swept &&
           marginNow == margin && SameBits(p->m_aabbMin, min) && SameBits(p->m_aabbMax, max) &&
           SameBits(o.getWorldTransform(), pose) &&
           (!swept || SameBits(o.getInterpolationWorldTransform(), interpolated));
}

void IslandWorld::Bounds::Record(const btCollisionObject& o, bool sweptNow, btScalar marginNow,
                                 btTransform& interpolated) {
    proxy = o.getBroadphaseHandle();
    proxyId = proxy->m_uniqueId;
    shape = o.getCollisionShape();
    swept = sweptNow;
    margin = marginNow;
    pose = o.getWorldTransform();
    if (swept) interpolated = o.getInterpolationWorldTransform();
    min = proxy->m_aabbMin;
    max = proxy->m_aabbMax;
}

void IslandWorld::Restage(btDbvtProxy* p) {
    btDbvtBroadphase& bp = *broadphase_;
    ++bp.m_updates_call;
    if (p->links[0])
        p->links[0]->links[1] = p->links[1];
    else
        bp.m_stageRoots[p->stage] = p->links[1];
    if (p->links[1]) p->links[1]->links[0] = p->links[0];
    p->stage = bp.m_stageCurrent;
    p->links[0] = nullptr;
    p->links[1] = bp.m_stageRoots[bp.m_stageCurrent];
    if (p->links[1]) p->links[1]->links[0] = p;
    bp.m_stageRoots[bp.m_stageCurrent] = p;
}

void IslandWorld::updateAabbs() {
    // Bullet refreshes every object's bounds each step, sleeping or not, and the broadphase's layout
    // depends on every refresh (a proxy left alone for two steps moves to its tree of still objects).
    // The bounds of a sleeping object that stands exactly where they were last computed, with the same
    // shape, come out the same again; what the broadphase does with the same bounds is done directly.
    if (!getForceUpdateAllAabbs()) {
        btDiscreteDynamicsWorld::updateAabbs();
        return;
    }
    const btScalar margin = gContactBreakingThreshold;
    const int count = m_collisionObjects.size();
    if (bounds_.size() < static_cast<size_t>(count)) {
        bounds_.resize(static_cast<size_t>(count));
        interpolated_.resize(static_cast<size_t>(count));
    }
    for (int i = 0; i < count; ++i) {
        btCollisionObject* o = m_collisionObjects[i];
        if (o->getActivationState() != ISLAND_SLEEPING) {
            updateSingleAabb(o);
            continue;
        }
        Bounds& b = bounds_[static_cast<size_t>(i)];
        btTransform& interpolated = interpolated_[static_cast<size_t>(i)];
        auto* proxy = static_cast<btDbvtProxy*>(o->getBroadphaseHandle());
        const bool swept = Swept(*o);
        if (proxy->stage != btDbvtBroadphase::STAGECOUNT && b.Holds(*o, swept, margin, interpolated)) {
            Restage(proxy);
            continue;
        }
        updateSingleAabb(o);
        // Bounds too large for the broadphase take the object out of the simulation instead.
        if (o->getActivationState() == ISLAND_SLEEPING) b.Record(*o, swept, margin, interpolated);
    }
}

// ---- motion ----

void IslandWorld::predictUnconstraintMotion(btScalar timeStep) {
    // Bullet's own, except that a sleeping body at rest keeps the pose predicted from the pose it still
    // has: damping leaves zero velocities as they are, and the prediction would come out the same.
    const int count = m_nonStaticRigidBodies.size();
    if (predicted_.size() < static_cast<size_t>(count)) predicted_.resize(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        btRigidBody* body = m_nonStaticRigidBodies[i];
        if (body->isStaticOrKinematicObject()) continue;
        Prediction& p = predicted_[static_cast<size_t>(i)];
        const bool still = body->getActivationState() == ISLAND_SLEEPING && Zero(body->getLinearVelocity()) &&
                           Zero(body->getAngularVelocity());
        if (still && SameBits(body->getWorldTransform(), p.from) &&
            SameBits(body->getInterpolationWorldTransform(), p.to))
            continue;
        body->applyDamping(timeStep);
        body->predictIntegratedTransform(timeStep, body->getInterpolationWorldTransform());
        if (still) {
            p.from = body->getWorldTransform();
            p.to = body->getInterpolationWorldTransform();
        }
    }
}

void IslandWorld::createPredictiveContacts(btScalar timeStep) {
    // Bullet's own predicts every awake body's motion again, only to compare it with the body's threshold
    // for sweeping ahead (continuous collision); without a threshold the prediction goes unused. Bodies
    // with one take Bullet's own path, in their order.
    releasePredictiveContacts();
    sweeping_.resize(0);
    const bool continuous = getDispatchInfo().m_useContinuous;
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
        btRigidBody* body = m_nonStaticRigidBodies[i];
        if (continuous && body->getCcdSquareMotionThreshold() != 0 && body->isActive() &&
            !body->isStaticOrKinematicObject())
            sweeping_.push_back(body);
        else
            body->setHitFraction(1.f);
    }
    if (sweeping_.size()) createPredictiveContactsInternal(&sweeping_[0], sweeping_.size(), timeStep);
}

// ---- islands and the solve ----

void IslandWorld::calculateSimulationIslands() {
    // Bullet's own, over the joints in their kept order. A parked joint's bodies do not simulate, so it
    // would join no islands anyway.
    btSimulationIslandManager& islands = *getSimulationIslandManager();
    islands.updateActivationState(this, getDispatcher());
    auto unite = [&](const btCollisionObject* a, const btCollisionObject* b) {
        if (a && !a->isStaticOrKinematicObject() && b && !b->isStaticOrKinematicObject())
            islands.getUnionFind().unite(a->getIslandTag(), b->getIslandTag());
    };
    for (int i = 0; i < m_predictiveManifolds.size(); ++i)
        unite(m_predictiveManifolds[i]->getBody0(), m_predictiveManifolds[i]->getBody1());
    for (int i = 0; i < ordered_.size(); ++i) {
        const Entry& e = ordered_[i];
        if (!e.parked && e.constraint->isEnabled())
            unite(&e.constraint->getRigidBodyA(), &e.constraint->getRigidBodyB());
    }
    islands.storeIslandActivationState(this);
}

void IslandWorld::solveConstraints(btContactSolverInfo& solverInfo) {
    // Bullet's own sort of its joint list (the same algorithm on the same keys, so the same order), so
    // that the joints of one island come in the order Bullet gives them. A parked joint's bodies are
    // static or kinematic: it belongs to no island (-1) and reaches no solve.
    // The same keys as last step sort into the same order again: that order is kept.
    const int count = ordered_.size();
    keyed_.resize(count);
    for (int i = 0; i < count; ++i) {
        const Entry& e = ordered_[i];
        keyed_[i] = {e.parked ? -1 : IslandOf(e.constraint), e.constraint};
    }
    Islands& s = islands_;
    const Keyed* keys = count ? &keyed_[0] : nullptr;
    if (!std::equal(keys, keys + count, sortedFrom_.begin(), sortedFrom_.end())) {
        sortedFrom_.assign(keys, keys + count);
        keyed_.quickSort([](const Keyed& l, const Keyed& r) { return l.island < r.island; });
        m_sortedConstraints.resize(count);
        s.islandOf.resize(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i) {
            m_sortedConstraints[i] = keyed_[i].constraint;
            s.islandOf[static_cast<size_t>(i)] = keyed_[i].island;
        }
    }
    s.info = &solverInfo;
    s.solver = m_constraintSolver;
    s.dispatcher = getDispatcher();
    s.draw = getDebugDrawer();
    s.count = count;
    s.sorted = count ? &m_sortedConstraints[0] : nullptr;
    s.inWorld = m_constraints.size() ? &m_constraints[0] : nullptr;
    s.numInWorld = m_constraints.size();
    s.bodies.resize(0);
    s.manifolds.resize(0);
    s.joints.resize(0);
    m_constraintSolver->prepareSolve(getNumCollisionObjects(), getDispatcher()->getNumManifolds());
    m_islandManager->buildAndProcessIslands(getDispatcher(), this, &s);
    s.Flush();
    m_constraintSolver->allSolved(solverInfo, m_debugDrawer);
}
void IslandWorld::Islands::processIsland(btCollisionObject** islandBodies, int numBodies,
                                         btPersistentManifold** islandManifolds, int numManifolds,
                                         int islandId) {
    if (islandId < 0) {
        // Islands not split: everything in one solve, with the joints in the world.
        solver->solveGroup(islandBodies, numBodies, islandManifolds, numManifolds, inWorld, numInWorld, *info,
                           draw, dispatcher);
        return;
    }
    const auto [first, last] = std::equal_range(islandOf.begin(), islandOf.end(), islandId);
    btTypedConstraint** start = first == last ? nullptr : sorted + (first - islandOf.begin());
    const int numJoints = static_cast<int>(last - first);
    if (info->m_minimumSolverBatchSize <= 1) {
        solver->solveGroup(islandBodies, numBodies, islandManifolds, numManifolds, start, numJoints, *info,
                           draw, dispatcher);
        return;
    }
    for (int i = 0; i < numBodies; ++i) bodies.push_back(islandBodies[i]);
    for (int i = 0; i < numManifolds; ++i) manifolds.push_back(islandManifolds[i]);
    for (int i = 0; i < numJoints; ++i) joints.push_back(start[i]);
    if (joints.size() + manifolds.size() > info->m_minimumSolverBatchSize) Flush();
}

void IslandWorld::Islands::Flush() {
    solver->solveGroup(bodies.size() ? &bodies[0] : nullptr, bodies.size(),
                       manifolds.size() ? &manifolds[0] : nullptr, manifolds.size(),
                       joints.size() ? &joints[0] : nullptr, joints.size(), *info, draw, dispatcher);
    bodies.resize(0);
    manifolds.resize(0);
    joints.resize(0);
}

}  // namespace Engine::PhysicsDetail
