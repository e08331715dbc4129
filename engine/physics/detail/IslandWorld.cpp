#include "engine/physics/detail/IslandWorld.h"

#include <algorithm>

namespace Engine::PhysicsDetail {

namespace {
// A joint belongs to the island of its first body, or of its second when the first is static or kinematic.
int IslandOf(const btTypedConstraint* c) {
    const int a = c->getRigidBodyA().getIslandTag();
    return a >= 0 ? a : c->getRigidBodyB().getIslandTag();
}

struct ByIsland {
    bool operator()(const btTypedConstraint* l, const btTypedConstraint* r) const {
        return IslandOf(l) < IslandOf(r);
    }
};
}  // namespace

IslandWorld::IslandWorld(btDispatcher* dispatcher, btBroadphaseInterface* broadphase,
                         btConstraintSolver* solver, btCollisionConfiguration* config)
    : btDiscreteDynamicsWorld(dispatcher, broadphase, solver, config) {}

void IslandWorld::addConstraint(btTypedConstraint* constraint, bool disableCollisionsBetweenLinkedBodies) {
    ordered_.push_back(constraint);
    btDiscreteDynamicsWorld::addConstraint(constraint, disableCollisionsBetweenLinkedBodies);
}

void IslandWorld::removeConstraint(btTypedConstraint* constraint) {
    if (m_constraints.findLinearSearch(constraint) < m_constraints.size())
        btDiscreteDynamicsWorld::removeConstraint(constraint);
    ordered_.remove(constraint);
}

void IslandWorld::AddParked(btTypedConstraint* constraint) {
    ordered_.push_back(constraint);
}

void IslandWorld::Park(btTypedConstraint* constraint) {
    btDiscreteDynamicsWorld::removeConstraint(constraint);
}

void IslandWorld::Unpark(btTypedConstraint* constraint) {
    btDiscreteDynamicsWorld::addConstraint(constraint, true);
}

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
    for (int i = 0; i < ordered_.size(); ++i)
        if (ordered_[i]->isEnabled()) unite(&ordered_[i]->getRigidBodyA(), &ordered_[i]->getRigidBodyB());
    islands.storeIslandActivationState(this);
}

void IslandWorld::solveConstraints(btContactSolverInfo& solverInfo) {
    // Bullet's own sort of its joint list, so that the joints of one island come in the order Bullet
    // gives them. Parked joints belong to no island (their bodies do not simulate) and reach no solve.
    m_sortedConstraints.resize(ordered_.size());
    for (int i = 0; i < ordered_.size(); ++i) m_sortedConstraints[i] = ordered_[i];
    m_sortedConstraints.quickSort(ByIsland());
    Islands& s = islands_;
    s.info = &solverInfo;
    s.solver = m_constraintSolver;
    s.dispatcher = getDispatcher();
    s.draw = getDebugDrawer();
    s.count = m_sortedConstraints.size();
    s.sorted = s.count ? &m_sortedConstraints[0] : nullptr;
    s.islandOf.resize(static_cast<size_t>(s.count));
    for (int i = 0; i < s.count; ++i) s.islandOf[static_cast<size_t>(i)] = IslandOf(s.sorted[i]);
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
