/*
 * Runs the same pile of bodies through Bullet's btDiscreteDynamicsWorld and through IslandWorld,
 * and requires exactly equal results. Pile builds its contents in a fixed order for either world
 * type, so index i means the same body in both. The tests then advance the two worlds in lockstep
 * and disturb them at the same steps, since any difference in order or timing would change the
 * floating-point results. Besides poses and velocities they compare broadphase bounds and
 * predicted poses, which would reveal stale data for sleeping bodies.
 */
#include <gtest/gtest.h>

#include <memory>
#include <type_traits>
#include <vector>

#include "engine/physics/detail/IslandWorld.h"

using Engine::PhysicsDetail::IslandWorld;

namespace {

// A floor, loose boxes and chains of boxes joined by cone-twist and hinge joints, in a world of the given
// type. Some chains are posed (kinematic): Bullet's world keeps their joints disabled, ours parks them.
template <class World>
struct Pile {
    // Declaration order matters: the world holds pointers to the four objects above it, which must
    // be built before it and destroyed after it.
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    World world{&dispatcher, &broadphase, &solver, &config};
    btBoxShape floorShape{btVector3(30, 0.5f, 30)};
    btBoxShape boxShape{btVector3(0.3f, 0.3f, 0.3f)};
    // The bodies keep raw pointers to these motion states and the joints refer to the bodies, so
    // the three vectors are destroyed in the reverse order: joints, bodies, motions.
    std::vector<std::unique_ptr<btDefaultMotionState>> motions;
    std::vector<std::unique_ptr<btRigidBody>> bodies;
    std::vector<std::unique_ptr<btTypedConstraint>> joints;
    // Not owned; joints owns them. Filled for both world types, three per posed chain in building
    // order, so the first three belong to posedChains[0].
    std::vector<btTypedConstraint*> parked;
    std::vector<size_t> posedChains;  // index of each posed chain's first body

    explicit Pile(int batchSize) {
        world.getSolverInfo().m_minimumSolverBatchSize = batchSize;
        // Body 0 is the floor, with its top at y = 0. The tests rely on this index and on the
        // loose boxes following as 1 to 40.
        Body(&floorShape, 0, {0, -0.5f, 0});
        // Five layers of eight. Layers are 0.7 apart and boxes 0.6 high, so they start with gaps
        // of 0.1 and settle onto each other.
        for (int i = 0; i < 40; ++i) Body(&boxShape, 1, {(i % 8) * 1.5f - 6, 0.5f + (i / 8) * 0.7f, 8});
        for (int c = 0; c < 24; ++c) {
            // Chains 3, 7, 11, 15, 19 and 23 are posed: 6 of 24, holding 18 of the 72 joints.
            const bool posed = c % 4 == 3;
            btRigidBody* previous = nullptr;
            for (int k = 0; k < 4; ++k) {
                btRigidBody* b = Body(&boxShape, posed ? 0 : 1,
                                      {(c % 6) * 2.0f - 6 + k * 0.1f, 1.0f + k * 0.65f, (c / 6) * 2.0f - 4});
                if (posed) {
                    b->setCollisionFlags(b->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
                    // Keeps the kinematic bodies from ever being put to sleep.
                    b->setActivationState(DISABLE_DEACTIVATION);
                }
                // From the bottom up, each chain gets a cone-twist, a hinge and a cone-twist.
                if (previous) Join(*previous, *b, k % 2 == 0, posed);
                previous = b;
            }
            // For chain 3, 41 bodies and three chains of 4 come before it, so the size is 57 and
            // its first body has index 53.
            if (posed) posedChains.push_back(bodies.size() - 4);
            // Pushes the top box, by an amount that differs between chains. On a posed chain it
            // does nothing, because zero mass means zero inverse mass.
            bodies.back()->applyCentralImpulse(btVector3(0.5f * (c % 3), 0, 0.3f));
        }
        // Some bodies sweep ahead for contacts (continuous collision) whenever they move a millimetre.
        for (size_t i = 5; i < bodies.size(); i += 7) {
            bodies[i]->setCcdMotionThreshold(1e-3f);
            bodies[i]->setCcdSweptSphereRadius(0.2f);
        }
    }
    // Mass 0 leaves the inertia at zero, which makes a static body. The returned pointer stays
    // valid as the vectors grow, since they hold pointers to separately allocated objects.
    btRigidBody* Body(btCollisionShape* shape, float mass, const btVector3& at) {
        btVector3 inertia(0, 0, 0);
        if (mass > 0) shape->calculateLocalInertia(mass, inertia);
        motions.push_back(
            std::make_unique<btDefaultMotionState>(btTransform(btQuaternion::getIdentity(), at)));
        bodies.push_back(std::make_unique<btRigidBody>(
            btRigidBody::btRigidBodyConstructionInfo(mass, motions.back().get(), shape, inertia)));
        world.addRigidBody(bodies.back().get());
        return bodies.back().get();
    }
    // The pivots ask for centres 0.66 apart in a straight line, while chains are built 0.65 apart
    // in height and 0.1 sideways, so the joints have an error to correct from the first step.
    void Join(btRigidBody& a, btRigidBody& b, bool hinge, bool posed) {
        const btTransform fa(btQuaternion::getIdentity(), btVector3(0, 0.33f, 0));
        const btTransform fb(btQuaternion::getIdentity(), btVector3(0, -0.33f, 0));
        if (hinge) {
            auto* h = new btHingeConstraint(a, b, fa, fb);
            h->setLimit(-1.5f, 0.2f);
            joints.emplace_back(h);
        } else {
            auto* t = new btConeTwistConstraint(a, b, fa, fb);
            t->setLimit(0.6f, 0.6f, 0.3f);
            joints.emplace_back(t);
        }
        btTypedConstraint* c = joints.back().get();
        if (!posed) {
            // True turns off collisions between the two joined bodies.
            world.addConstraint(c, true);
        } else if constexpr (std::is_same_v<World, IslandWorld>) {
            world.AddParked(c);
        } else {
            // Bullet's world keeps the joint in its list and skips it when solving. The results
            // must match those of a joint that is not in the list at all.
            world.addConstraint(c, true);
            c->setEnabled(false);
        }
        if (posed) parked.push_back(c);
    }
    /// The first posed chain starts to simulate: its bodies dynamic, its joints in the solver.
    void Release() {
        for (size_t k = posedChains[0]; k < posedChains[0] + 4; ++k) {
            btRigidBody* b = bodies[k].get();
            // The body leaves the world before its flags and mass change, because addRigidBody
            // chooses the collision filter and applies gravity according to whether the body is
            // dynamic at that moment.
            world.removeRigidBody(b);
            btVector3 inertia;
            b->getCollisionShape()->calculateLocalInertia(1, inertia);
            b->setCollisionFlags(b->getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
            b->setMassProps(1, inertia);
            // Plain setActivationState would be ignored, as Bullet does not let it replace
            // DISABLE_DEACTIVATION.
            b->forceActivationState(ACTIVE_TAG);
            world.addRigidBody(b);
        }
        for (size_t j = 0; j < 3; ++j) {
            if constexpr (std::is_same_v<World, IslandWorld>)
                world.Unpark(parked[j]);
            else
                parked[j]->setEnabled(true);
        }
    }
    // Joints go before bodies, because removing a constraint also updates the two bodies it
    // connects.
    ~Pile() {
        for (auto& j : joints) world.removeConstraint(j.get());  // parked ones too
        for (auto& b : bodies) world.removeRigidBody(b.get());
    }
};

// Compares without tolerance, since a small deviation would grow over hundreds of steps. The
// unused fourth component is left out, and a NaN never matches.
bool SameBits(const btVector3& a, const btVector3& b) {
    return a.x() == b.x() && a.y() == b.y() && a.z() == b.z();
}

}  // namespace

TEST(IslandWorld, StepsExactlyAsBulletsOwnWorldWithParkedJointsAndEveryBatchSize) {
    // Long enough for the pile to fall asleep (its bounds then left alone) and be woken by a late blow.
    for (int batchSize : {1, 128}) {
        Pile<btDiscreteDynamicsWorld> bullet(batchSize);
        Pile<IslandWorld> ours(batchSize);
        std::vector<btVector3> start;
        for (auto& b : bullet.bodies) start.push_back(b->getWorldTransform().getOrigin());
        int slept = 0;
        for (int step = 0; step < 400; ++step) {
            if (step == 40) {
                bullet.Release();
                ours.Release();
            }
            // At 6 seconds both piles get the same blow, so waking from sleep is compared as well.
            if (step == 300) {
                for (auto* pile : {&bullet.bodies, &ours.bodies}) {
                    (*pile)[1]->activate(true);
                    (*pile)[1]->applyCentralImpulse(btVector3(4, 2, 0));
                }
            }
            // Counted just before the blow. The posed chains never sleep, so the count comes from
            // the other bodies.
            if (step == 299)
                for (auto& b : ours.bodies) slept += b->getActivationState() == ISLAND_SLEEPING;
            // With 0 substeps Bullet takes exactly one step of the given length, without
            // accumulating or interpolating time.
            bullet.world.stepSimulation(0.02f, 0);
            ours.world.stepSimulation(0.02f, 0);
        }
        EXPECT_GT(slept, 40);
        // Bullet's world lists all 72 joints. One chain has been released, so the 15 joints of the
        // other five must be absent from ours.
        EXPECT_LT(ours.world.getNumConstraints(), bullet.world.getNumConstraints());
        EXPECT_EQ(ours.broadphase.m_sets[0].m_leaves, bullet.broadphase.m_sets[0].m_leaves);
        EXPECT_EQ(ours.world.getPairCache()->getNumOverlappingPairs(),
                  bullet.world.getPairCache()->getNumOverlappingPairs());
        int moving = 0;
        for (size_t i = 0; i < bullet.bodies.size(); ++i) {
            const btTransform& a = bullet.bodies[i]->getWorldTransform();
            const btTransform& b = ours.bodies[i]->getWorldTransform();
            ASSERT_TRUE(SameBits(a.getOrigin(), b.getOrigin())) << "body " << i << ", batch " << batchSize;
            for (int r = 0; r < 3; ++r) ASSERT_TRUE(SameBits(a.getBasis()[r], b.getBasis()[r])) << i;
            ASSERT_TRUE(SameBits(bullet.bodies[i]->getLinearVelocity(), ours.bodies[i]->getLinearVelocity()))
                << i;
            ASSERT_EQ(bullet.bodies[i]->getActivationState(), ours.bodies[i]->getActivationState()) << i;
            ASSERT_EQ(bullet.bodies[i]->getHitFraction(), ours.bodies[i]->getHitFraction()) << i;
            // What the broadphase holds and the pose it was swept to, too.
            const btBroadphaseProxy* pa = bullet.bodies[i]->getBroadphaseHandle();
            const btBroadphaseProxy* pb = ours.bodies[i]->getBroadphaseHandle();
            ASSERT_TRUE(SameBits(pa->m_aabbMin, pb->m_aabbMin) && SameBits(pa->m_aabbMax, pb->m_aabbMax))
                << i;
            ASSERT_TRUE(SameBits(bullet.bodies[i]->getInterpolationWorldTransform().getOrigin(),
                                 ours.bodies[i]->getInterpolationWorldTransform().getOrigin()))
                << i;
            // Of 137 bodies, the floor and the 20 still posed cannot move, which leaves 116 that
            // may count here.
            moving += a.getOrigin().distance(start[i]) > 0.1f;
        }
        EXPECT_GT(moving, 60);  // the joints and contacts had work to do
    }
}

TEST(IslandWorld, FollowsASleepingBodyMovedOrPushedWithoutWaking) {
    // Bounds and predicted poses of sleeping bodies are kept; a move or push that does not wake them must
    // still count.
    Pile<btDiscreteDynamicsWorld> bullet(1);
    Pile<IslandWorld> ours(1);
    // A failed ASSERT inside the lambda leaves only the lambda; the test itself goes on. Both
    // piles must be disturbed before the same step.
    auto disturb = [](auto& pile) {
        ASSERT_EQ(pile.bodies[1]->getActivationState(), ISLAND_SLEEPING);
        ASSERT_EQ(pile.bodies[2]->getActivationState(), ISLAND_SLEEPING);
        btTransform moved = pile.bodies[1]->getWorldTransform();
        // Setting the transform directly does not wake the body, so its bounds have to follow
        // although it still sleeps.
        moved.getOrigin() += btVector3(0, 0.003f, 0.2f);
        pile.bodies[1]->setWorldTransform(moved);
        // A velocity without waking moves only the pose predicted from it.
        pile.bodies[2]->setLinearVelocity(btVector3(0.5f, 0, 0));
        // The floor shifts under sleeping boxes, which covers a static body that moves without
        // being active.
        btTransform floor = pile.bodies[0]->getWorldTransform();
        floor.getOrigin() += btVector3(0.3f, -0.001f, 0);
        pile.bodies[0]->setWorldTransform(floor);
    };
    // A static floor left asleep, as the engine's static colliders are.
    bullet.bodies[0]->setActivationState(ISLAND_SLEEPING);
    ours.bodies[0]->setActivationState(ISLAND_SLEEPING);
    for (int step = 0; step < 330; ++step) {
        if (step == 300) {
            disturb(bullet);
            disturb(ours);
        }
        bullet.world.stepSimulation(0.02f, 0);
        ours.world.stepSimulation(0.02f, 0);
        // Step 299 is compared too, showing that the worlds agreed before the disturbance. The 30
        // steps after it show that they stay equal.
        if (step < 299) continue;
        for (size_t i = 0; i < bullet.bodies.size(); ++i) {
            const btBroadphaseProxy* pa = bullet.bodies[i]->getBroadphaseHandle();
            const btBroadphaseProxy* pb = ours.bodies[i]->getBroadphaseHandle();
            ASSERT_TRUE(SameBits(pa->m_aabbMin, pb->m_aabbMin) && SameBits(pa->m_aabbMax, pb->m_aabbMax))
                << "body " << i << ", step " << step;
            // Body 2 shows up here: at 0.5 units per second its predicted pose lies 0.01 units
            // ahead after a step of 0.02 seconds, though the sleeping body itself stays put.
            ASSERT_TRUE(SameBits(bullet.bodies[i]->getInterpolationWorldTransform().getOrigin(),
                                 ours.bodies[i]->getInterpolationWorldTransform().getOrigin()))
                << "body " << i << ", step " << step;
        }
    }
}
