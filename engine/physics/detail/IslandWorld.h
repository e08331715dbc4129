#pragma once
// Bullet's discrete dynamics world with two changes. Joints can be parked: taken out of the solver and
// the island building (a posed ragdoll's joints, whose bodies do not simulate) while keeping their place
// in the world's joint list, so that islands and the solver's order of joints come out exactly as if
// they had stayed in. And when the solver takes the awake islands one by one, each island's joints are
// found in the joint list sorted by island with a binary search, where Bullet scans the whole list for
// every island (a cost of islands times joints per step). What each solve is given stays exactly what
// Bullet gives it, so a step has the same result to the bit.
#include <BulletCollision/CollisionDispatch/btSimulationIslandManager.h>
#include <btBulletDynamicsCommon.h>

#include <vector>

namespace Engine::PhysicsDetail {

class IslandWorld : public btDiscreteDynamicsWorld {
public:
    IslandWorld(btDispatcher* dispatcher, btBroadphaseInterface* broadphase, btConstraintSolver* solver,
                btCollisionConfiguration* config);

    void addConstraint(btTypedConstraint* constraint,
                       bool disableCollisionsBetweenLinkedBodies = false) override;
    void removeConstraint(btTypedConstraint* constraint) override;
    /// A joint that keeps its place in the joint list but stays out of the solver until unparked.
    void AddParked(btTypedConstraint* constraint);
    void Park(btTypedConstraint* constraint);
    /// Back into the solver (its joined bodies kept from colliding).
    void Unpark(btTypedConstraint* constraint);

protected:
    void calculateSimulationIslands() override;
    void solveConstraints(btContactSolverInfo& solverInfo) override;

private:
    /// Hands the solver each island's bodies, contacts and joints, gathered into batches of at least the
    /// solver's minimum batch size, as Bullet's own island callback does.
    struct Islands : btSimulationIslandManager::IslandCallback {
        btContactSolverInfo* info = nullptr;
        btConstraintSolver* solver = nullptr;
        btDispatcher* dispatcher = nullptr;
        btIDebugDraw* draw = nullptr;
        btTypedConstraint** sorted = nullptr;
        int count = 0;
        btTypedConstraint** inWorld = nullptr;  // the joints not parked, for a solve of everything at once
        int numInWorld = 0;
        std::vector<int> islandOf;  // island of each sorted joint, ascending
        btAlignedObjectArray<btCollisionObject*> bodies;
        btAlignedObjectArray<btPersistentManifold*> manifolds;
        btAlignedObjectArray<btTypedConstraint*> joints;

        void processIsland(btCollisionObject** islandBodies, int numBodies,
                           btPersistentManifold** islandManifolds, int numManifolds, int islandId) override;
        void Flush();
    };
    Islands islands_;
    // Every joint, parked or not, in the order Bullet's own list would hold them (added at the end,
    // removed by moving the last one into the gap).
    btAlignedObjectArray<btTypedConstraint*> ordered_;
};

}  // namespace Engine::PhysicsDetail
