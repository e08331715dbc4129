#include <gtest/gtest.h>

#include "PhysicsFixture.h"

using namespace Engine;
using PhysicsTest::PhysicsScene;

namespace {
constexpr int kGround = 8;
constexpr int kEnemy = 9;
}  // namespace

TEST_F(PhysicsScene, SphereCastDownFindsTheFloorAtTheDistanceTheGroundCheckExpects) {
    SceneObject* floor = Floor(0, kGround);
    RaycastHit hit;
    // From 3 units above the floor, a sphere of radius 0.5 touches it after its centre travelled 2.5.
    ASSERT_TRUE(Physics::SphereCast({0, 3, 0}, 0.5f, {0, -1, 0}, hit, 10, LayerMask(1u << kGround)));
    EXPECT_NEAR(hit.distance, 2.5f, 2e-3f);
    EXPECT_EQ(hit.object, floor);
    EXPECT_EQ(hit.collider, floor->GetComponent<BoxCollider>());
    EXPECT_NEAR(hit.point.y, 0, 2e-3f);
    EXPECT_NEAR(hit.normal.y, 1, 1e-3f);
    // A mask without the floor's layer finds nothing.
    EXPECT_FALSE(Physics::SphereCast({0, 3, 0}, 0.5f, {0, -1, 0}, hit, 10, LayerMask(1u << kEnemy)));
    EXPECT_FALSE(Physics::SphereCast({0, 3, 0}, 0.5f, {0, -1, 0}, hit, 10, LayerMask(~(1u << kGround))));
}

TEST_F(PhysicsScene, CapsuleCastTouchesWithTheWholeBodyWhereASphereAtItsCentrePassesOver) {
    // A low step ahead of an upright capsule spanning heights 0.2 to 1.8: its lower end meets the step's
    // face at x 2.5 after travelling 2.2; a sphere of the same radius at the capsule's centre passes over.
    SceneObject* step = Object("Step", {3, 0.1f, 0}, kGround);  // its top at 0.6
    step->AddComponent<BoxCollider>();
    Physics::SyncTransforms();
    const LayerMask ground(1u << kGround);
    RaycastHit hit;
    ASSERT_TRUE(Physics::CapsuleCast({0, 0.5f, 0}, {0, 1.5f, 0}, 0.3f, {1, 0, 0}, hit, 10, ground));
    EXPECT_NEAR(hit.distance, 2.2f, 2e-3f);
    EXPECT_EQ(hit.object, step);
    EXPECT_NEAR(hit.normal.x, -1, 1e-3f);
    EXPECT_FALSE(Physics::SphereCast({0, 1, 0}, 0.3f, {1, 0, 0}, hit, 10, ground));
    // Lying along x, the same capsule reaches the step 0.5 earlier; too short a cast or another mask misses.
    ASSERT_TRUE(Physics::CapsuleCast({-0.5f, 0.2f, 0}, {0.5f, 0.2f, 0}, 0.3f, {1, 0, 0}, hit, 10, ground));
    EXPECT_NEAR(hit.distance, 1.7f, 2e-3f);
    EXPECT_FALSE(Physics::CapsuleCast({0, 0.5f, 0}, {0, 1.5f, 0}, 0.3f, {1, 0, 0}, hit, 2, ground));
    EXPECT_FALSE(
        Physics::CapsuleCast({0, 0.5f, 0}, {0, 1.5f, 0}, 0.3f, {1, 0, 0}, hit, 10, LayerMask(1u << kEnemy)));
}

TEST_F(PhysicsScene, GroundCheckGeometryOfTheHeroProbe) {
    // The hero's probe: origin 3 above the hero, radius 0.5, length 1.5; a surface h above the hero's
    // origin is hit at 2.5 - h, so it is found for 1 <= h <= 2.5.
    struct Case {
        float h;
        bool found;
        float distance;
    };
    const Case cases[] = {
        {1.2f, true, 1.3f}, {2.0f, true, 0.5f}, {1.05f, true, 1.45f}, {0.9f, false, 0}, {0.0f, false, 0}};
    for (const Case& c : cases) {
        SceneObject* floor = Floor(c.h, kGround);
        Physics::SyncTransforms();
        RaycastHit hit;
        const bool found = Physics::SphereCast(Vec3(0, 0, 0) + Vec3(0, 3, 0), 0.5f, {0, -1, 0}, hit, 1.5f,
                                               LayerMask((1u << kGround) | (1u << kEnemy)));
        EXPECT_EQ(found, c.found) << "h = " << c.h;
        if (found) {
            EXPECT_NEAR(hit.distance, c.distance, 2e-3f) << "h = " << c.h;
        }
        floor->GetComponent<BoxCollider>()->SetEnabled(false);
    }
}

TEST_F(PhysicsScene, RaycastTakesTheNearestHitAndSeesTriggersOnlyWhenAsked) {
    SceneObject* near = Object("Near", {0, 0, 5}, kEnemy);
    near->AddComponent<BoxCollider>();
    SceneObject* far = Object("Far", {0, 0, 10}, kGround);
    far->AddComponent<BoxCollider>();
    SceneObject* zone = Object("Zone", {0, 0, 2});
    zone->AddComponent<SphereCollider>()->SetTrigger(true);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100));
    EXPECT_EQ(hit.object, near);
    EXPECT_NEAR(hit.distance, 4.5f, 1e-4f);
    EXPECT_NEAR(hit.point.z, 4.5f, 1e-4f);
    EXPECT_NEAR(hit.normal.z, -1, 1e-4f);
    EXPECT_EQ(hit.rigidbody, nullptr);
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100, LayerMask(1u << kGround)));
    EXPECT_EQ(hit.object, far);
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100, LayerMask::Everything(),
                                 QueryTriggerInteraction::Collide));
    EXPECT_EQ(hit.object, zone);
    EXPECT_NEAR(hit.distance, 1.5f, 1e-4f);
    // Too short, or pointing nowhere, finds nothing.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 4.0f));
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 0}, 100));
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, -1}, 100));
}

// Queries pick a body's colliders by each collider's own layer, not the body's: a body on the enemy layer
// whose shapes sit on children on the ground and enemy layers.
TEST_F(PhysicsScene, QueriesFilterABodysCollidersByTheirOwnLayers) {
    SceneObject* body = Object("Body", {0, 0, 6}, kEnemy);
    SceneObject* front = Object("Front", {0, 0, 5}, kGround);
    SceneObject* back = Object("Back", {0, 0, 8}, kEnemy);
    front->SetParent(body);
    back->SetParent(body);
    front->AddComponent<BoxCollider>();
    back->AddComponent<BoxCollider>();
    body->AddComponent<Rigidbody>()->SetKinematic(true);
    Physics::SyncTransforms();
    struct Case {
        LayerMask mask;
        SceneObject* hit;
    };
    const Case cases[] = {{LayerMask(1u << kGround), front},
                          {LayerMask(1u << kEnemy), back},
                          {LayerMask((1u << kGround) | (1u << kEnemy)), front},
                          {LayerMask(1u << 3), nullptr}};
    for (const Case& c : cases) {
        RaycastHit ray, sweep;
        const bool byRay = Physics::Raycast({0, 0, 0}, {0, 0, 1}, ray, 100, c.mask);
        const bool bySweep = Physics::SphereCast({0, 0, 0}, 0.2f, {0, 0, 1}, sweep, 100, c.mask);
        const auto near = Physics::OverlapSphere({0, 0, 5}, 0.2f, c.mask);
        EXPECT_EQ(byRay ? ray.object : nullptr, c.hit);
        EXPECT_EQ(bySweep ? sweep.object : nullptr, c.hit);
        EXPECT_EQ(near.size(), c.hit == front ? 1u : 0u);
    }
}

TEST_F(PhysicsScene, OverlapSphereListsEveryColliderWithinTheRadiusOnce) {
    SceneObject* a = Object("A", {1, 0, 0}, kEnemy);
    a->AddComponent<SphereCollider>();
    SceneObject* b = Object("B", {-2, 0, 0}, kGround);
    b->AddComponent<BoxCollider>();
    SceneObject* outside = Object("Outside", {6, 0, 0}, kEnemy);
    outside->AddComponent<SphereCollider>();
    SceneObject* zone = Object("Zone", {0, 1, 0}, kEnemy);
    zone->AddComponent<SphereCollider>()->SetTrigger(true);
    Rigidbody* ball = Ball("Ball", {0, -1.5f, 0});
    auto found = Physics::OverlapSphere({0, 0, 0}, 2.0f);
    auto has = [&](SceneObject* o) {
        return std::count_if(found.begin(), found.end(), [&](Collider* c) { return c->Object() == o; });
    };
    EXPECT_EQ(found.size(), 3u);
    EXPECT_EQ(has(a), 1);
    EXPECT_EQ(has(b), 1);
    EXPECT_EQ(has(ball->Object()), 1);
    EXPECT_EQ(has(outside), 0);
    found =
        Physics::OverlapSphere({0, 0, 0}, 2.0f, LayerMask(1u << kEnemy), QueryTriggerInteraction::Collide);
    EXPECT_EQ(found.size(), 2u);
    EXPECT_EQ(has(a), 1);
    EXPECT_EQ(has(zone), 1);
}
