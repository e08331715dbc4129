#pragma once
// Bullet's discrete dynamics world with one change: when the solver takes the awake islands one by one,
// each island's joints are found in the joint list sorted by island with a binary search, where Bullet
// scans the whole list for every island (a cost of islands times joints per step). The islands, their
// order and what each solve is given stay exactly Bullet's, so a step gives the same result to the bit.
#include <BulletCollision/CollisionDispatch/btSimulationIslandManager.h>
#include <btBulletDynamicsCommon.h>

#include <vector>

namespace Engine::PhysicsDetail {

class IslandWorld : public btDiscreteDynamicsWorld {
public:
    IslandWorld(btDispatcher* dispatcher, btBroadphaseInterface* broadphase, btConstraintSolver* solver,
                btCollisionConfiguration* config);

protected:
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
        std::vector<int> islandOf;  // island of each sorted joint, ascending
        btAlignedObjectArray<btCollisionObject*> bodies;
        btAlignedObjectArray<btPersistentManifold*> manifolds;
        btAlignedObjectArray<btTypedConstraint*> joints;

        void processIsland(btCollisionObject** islandBodies, int numBodies,
                           btPersistentManifold** islandManifolds, int numManifolds, int islandId) override;
        void Flush();
    };
    Islands islands_;
};

}  // namespace Engine::PhysicsDetail
