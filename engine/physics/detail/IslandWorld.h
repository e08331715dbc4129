#pragma once
// Bullet's discrete dynamics world with three changes that leave every step's result the same to the bit.
// Joints can be parked: taken out of the solver and the island building (a posed ragdoll's joints, whose
// bodies do not simulate) while keeping their place in the world's joint list, so that islands and the
// solver's order of joints come out exactly as if they had stayed in. When the solver takes the awake
// islands one by one, each island's joints are found in the joint list sorted by island with a binary
// search, where Bullet scans the whole list for every island (a cost of islands times joints per step).
// And for a sleeping object that has not moved, neither its bounds nor its predicted pose are computed
// again: what they were computed from is the same, and the broadphase is given exactly what computing
// them would have given it. A body without continuous collision is not predicted twice.
#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionDispatch/btSimulationIslandManager.h>
#include <btBulletDynamicsCommon.h>

#include <vector>

#include "engine/physics/detail/LargePages.h"

namespace Engine::PhysicsDetail {

class IslandWorld : public btDiscreteDynamicsWorld {
public:
    IslandWorld(btDispatcher* dispatcher, btDbvtBroadphase* broadphase, btConstraintSolver* solver,
                btCollisionConfiguration* config);

    void addConstraint(btTypedConstraint* constraint,
                       bool disableCollisionsBetweenLinkedBodies = false) override;
    void removeConstraint(btTypedConstraint* constraint) override;
    /// A joint that keeps its place in the joint list but stays out of the solver until unparked.
    void AddParked(btTypedConstraint* constraint);
    void Park(btTypedConstraint* constraint);
    /// Back into the solver (its joined bodies kept from colliding).
    void Unpark(btTypedConstraint* constraint);

    void updateAabbs() override;

protected:
    void predictUnconstraintMotion(btScalar timeStep) override;
    void createPredictiveContacts(btScalar timeStep) override;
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
    struct Entry {
        btTypedConstraint* constraint = nullptr;
        bool parked = false;
    };
    /// A joint and the island it belongs to, for the sort by island.
    struct Keyed {
        int island = -1;
        btTypedConstraint* constraint = nullptr;

        bool operator==(const Keyed& o) const { return island == o.island && constraint == o.constraint; }
    };
    /// What a sleeping object's bounds were computed from, and what they came to, in two cache lines. The
    /// interpolated pose, which only swept bounds depend on, is kept apart (most sleeping objects are
    /// posed bones, whose bounds are not swept).
    struct Bounds {
        const btBroadphaseProxy* proxy = nullptr;  // null: nothing recorded
        int proxyId = 0;
        const btCollisionShape* shape = nullptr;
        bool swept = false;  // the bounds also cover the interpolated pose
        btScalar margin = 0;
        btVector3 min, max;
        btTransform pose;

        bool Holds(const btCollisionObject& o, bool swept, btScalar margin,
                   const btTransform& interpolated) const;
        void Record(const btCollisionObject& o, bool swept, btScalar margin, btTransform& interpolated);
    };

    /// A sleeping body's predicted pose and the pose it was predicted from.
    struct Prediction {
        btTransform from, to;
    };

    int IndexOf(const btTypedConstraint* constraint) const;
    /// Whether Bullet widens `o`'s bounds by its interpolated pose.
    bool Swept(const btCollisionObject& o) const;
    /// What the broadphase does with a proxy given the bounds it already has: it counts the update and
    /// moves the proxy into the current stage's list.
    void Restage(btDbvtProxy* proxy);

    btDbvtBroadphase* broadphase_;
    Islands islands_;
    // Every joint, parked or not, in the order Bullet's own list would hold them (added at the end,
    // removed by moving the last one into the gap).
    btAlignedObjectArray<Entry> ordered_;
    btAlignedObjectArray<Keyed> keyed_;
    std::vector<Keyed> sortedFrom_;  // the keys before the last sort
    // By place in the collision object list, and in the list of bodies that are not static.
    std::vector<Bounds, LargePageAllocator<Bounds>> bounds_;
    std::vector<btTransform, LargePageAllocator<btTransform>> interpolated_;  // of swept bounds
    std::vector<Prediction, LargePageAllocator<Prediction>> predicted_;
    btAlignedObjectArray<btRigidBody*> sweeping_;  // awake bodies with a threshold for sweeping ahead
};

}  // namespace Engine::PhysicsDetail
