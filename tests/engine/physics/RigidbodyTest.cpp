#include <gtest/gtest.h>

#include "PhysicsFixture.h"

using namespace Engine;
using PhysicsTest::PhysicsScene;

namespace {
// Bullet integrates velocity, then position: after n steps of dt a body dropped from rest has fallen
// g dt^2 n (n + 1) / 2.
float FallenAfter(int steps, float g = 9.81f, float dt = 0.02f) {
    return g * dt * dt * steps * (steps + 1) / 2.0f;
}
}  // namespace

TEST_F(PhysicsScene, DroppedBodyFallsWithGravityInGameTime) {
    Rigidbody* ball = Ball("Ball", {0, 100, 0});
    Steps(50);
    EXPECT_NEAR(Time::FixedTime(), 1.0, 1e-6);
    EXPECT_NEAR(ball->Velocity().y, -9.81f, 1e-3f);
    EXPECT_NEAR(ball->Object()->Position().y, 100 - FallenAfter(50), 1e-3f);
    // Half a step off the continuous 1/2 g t^2 at most.
    EXPECT_NEAR(ball->Object()->Position().y, 100 - 0.5f * 9.81f, 0.1f);
}

TEST_F(PhysicsScene, SlowMotionCoversATwentiethInTheSameRealTime) {
    // At a twentieth of the speed, two real seconds are a tenth of a game second: 5 steps instead of 100.
    Time::SetTimeScale(0.05f);
    Rigidbody* slowGlide = Ball("SlowGlide", {0, 50, 0});
    slowGlide->SetUseGravity(false);
    slowGlide->SetVelocity({1, 0, 0});
    Rigidbody* slowFall = Ball("SlowFall", {10, 50, 0});
    Steps(100);
    const float slowDistance = slowGlide->Object()->Position().x;
    const float slowSpeed = slowFall->Velocity().y;
    const float slowFallen = 50 - slowFall->Object()->Position().y;

    Time::SetTimeScale(1);
    Rigidbody* glide = Ball("Glide", {0, 50, 20});
    glide->SetUseGravity(false);
    glide->SetVelocity({1, 0, 0});
    Rigidbody* fall = Ball("Fall", {10, 50, 20});
    Steps(100);
    EXPECT_NEAR(slowDistance, 0.1f, 1e-4f);
    EXPECT_NEAR(glide->Object()->Position().x, 2.0f, 1e-4f);
    EXPECT_NEAR(slowDistance / glide->Object()->Position().x, 1.0f / 20, 1e-4f);
    // Falling from rest, speed grows with game time (1/20); the distance, with its square.
    EXPECT_NEAR(slowSpeed / fall->Velocity().y, 1.0f / 20, 1e-4f);
    EXPECT_NEAR(slowFallen, FallenAfter(5), 1e-4f);
}

TEST_F(PhysicsScene, DashMovesTwoUnitsInATenthOfASecondTwiceAndStopsDead) {
    SceneObject* hero = Object("Hero", {0, 5, 0});
    auto* capsule = hero->AddComponent<CapsuleCollider>();
    capsule->SetRadius(0.3f);
    capsule->SetHeight(1.8f);
    capsule->SetCenter({0, 0.9f, 0});
    auto* body = hero->AddComponent<Rigidbody>();
    body->SetConstraints(RigidbodyConstraints::FreezeRotation);
    Steps(1);
    body->SetUseGravity(false);
    body->SetVelocity({10, 0, 0});
    const Vec3 start = hero->Position();
    Steps(10);
    EXPECT_NEAR(hero->Position().x - start.x, 2.0f, 1e-3f);
    body->SetUseGravity(true);
    body->SetVelocity({0, 0, 0});
    EXPECT_EQ(body->Velocity(), Vec3(0, 0, 0));
    const Vec3 stop = hero->Position();
    Steps(5);
    EXPECT_NEAR(hero->Position().x, stop.x, 1e-4f);
    EXPECT_LT(hero->Position().y, stop.y);  // falls straight down from rest
    EXPECT_NEAR(body->Velocity().y, -9.81f * 0.1f, 1e-3f);
}

TEST_F(PhysicsScene, ForceModesChangeVelocityAsTheyShould) {
    struct Case {
        ForceMode mode;
        Vec3 push;
        float expected;  // x velocity after one step, mass 2
    };
    const Case cases[] = {{ForceMode::Impulse, {4, 0, 0}, 2.0f},
                          {ForceMode::VelocityChange, {4, 0, 0}, 4.0f},
                          {ForceMode::Force, {100, 0, 0}, 1.0f},
                          {ForceMode::Acceleration, {100, 0, 0}, 2.0f}};
    std::vector<Rigidbody*> bodies;
    float z = 0;
    for (const Case& c : cases) {
        Rigidbody* b = Ball("Pushed", {0, 10, z += 3});
        b->SetMass(2);
        b->SetUseGravity(false);
        b->AddForce(c.push, c.mode);
        bodies.push_back(b);
    }
    Steps(1);
    for (size_t i = 0; i < bodies.size(); ++i)
        EXPECT_NEAR(bodies[i]->Velocity().x, cases[i].expected, 1e-4f) << i;
    // A continuous force lasts one step only.
    Steps(1);
    EXPECT_NEAR(bodies[2]->Velocity().x, 1.0f, 1e-4f);
}

TEST_F(PhysicsScene, FrozenAxesKeepStillAndKinematicBodiesIgnorePushes) {
    Rigidbody* frozen = Ball("Frozen", {0, 10, 0});
    frozen->SetUseGravity(false);
    frozen->SetConstraints(RigidbodyConstraints::FreezePositionX);
    frozen->SetVelocity({3, 0, 2});
    EXPECT_EQ(frozen->Velocity(), Vec3(0, 0, 2));
    Rigidbody* kinematic = Ball("Kinematic", {5, 10, 0});
    kinematic->SetKinematic(true);
    kinematic->AddImpulse({0, 100, 0});
    Steps(10);
    EXPECT_NEAR(frozen->Object()->Position().x, 0, 1e-5f);
    EXPECT_NEAR(frozen->Object()->Position().z, 0.4f, 1e-4f);
    EXPECT_LT(glm::distance(kinematic->Object()->Position(), Vec3(5, 10, 0)), 1e-6f);
    // Freezing everything stops the body where it is, gravity or not.
    frozen->SetUseGravity(true);
    frozen->SetConstraints(RigidbodyConstraints::FreezeAll);
    const Vec3 at = frozen->Object()->Position();
    Steps(10);
    EXPECT_LT(glm::distance(frozen->Object()->Position(), at), 1e-6f);
}

TEST_F(PhysicsScene, BodiesRestOnStaticCollidersAndFollowTheirObjects) {
    Floor(0);
    Rigidbody* ball = Ball("Ball", {0, 2, 0});
    Steps(100);
    EXPECT_NEAR(ball->Object()->Position().y, 0.5f, 0.02f);
    // Moving the object from code moves the body.
    ball->Object()->SetPosition({3, 4, 0});
    Steps(1);
    EXPECT_NEAR(ball->Position().x, 3, 1e-4f);
    EXPECT_GT(ball->Position().y, 3.9f);
    // A kinematic body follows its object and is seen by casts there.
    Rigidbody* mover = Ball("Mover", {10, 0.5f, 0});
    mover->SetKinematic(true);
    mover->Object()->SetPosition({10, 0.5f, 8});
    Steps(1);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({10, 5, 8}, {0, -1, 0}, hit, 10));
    EXPECT_EQ(hit.rigidbody, mover);
    EXPECT_NEAR(hit.distance, 4.0f, 1e-3f);
    // A static collider that is moved from code moves too.
    SceneObject* wall = Object("Wall", {0, 1, 20});
    wall->AddComponent<BoxCollider>();
    wall->SetPosition({0, 1, 30});
    Physics::SyncTransforms();
    ASSERT_TRUE(Physics::Raycast({0, 1, 0}, {0, 0, 1}, hit, 100));
    EXPECT_EQ(hit.object, wall);
    EXPECT_NEAR(hit.distance, 29.5f, 1e-3f);
}

TEST_F(PhysicsScene, AStillKinematicBodySleepsAndPushesAgainOnceMoved) {
    Floor(0);
    SceneObject* paddle = Object("Paddle", {0, 0.5f, 0});
    paddle->AddComponent<BoxCollider>();
    Rigidbody* kinematic = paddle->AddComponent<Rigidbody>();
    kinematic->SetKinematic(true);
    Rigidbody* ball = Ball("Ball", {2, 0.5f, 0});
    Steps(5);
    EXPECT_TRUE(kinematic->IsSleeping());
    // Moved from code (and synced for a query), it is awake through the step that moves it, and pushes.
    paddle->SetPosition({1.2f, 0.5f, 0});
    Physics::SyncTransforms();
    Steps(1);
    EXPECT_FALSE(kinematic->IsSleeping());
    EXPECT_GT(ball->Velocity().x, 0.5f);
    for (int i = 0; i < 10; ++i) {
        paddle->SetPosition(paddle->Position() + Vec3(0.1f, 0, 0));
        Steps(1);
        EXPECT_FALSE(kinematic->IsSleeping()) << i;
    }
    EXPECT_GT(ball->Object()->Position().x, 2.6f);
    Steps(3);
    EXPECT_TRUE(kinematic->IsSleeping());
}

TEST_F(PhysicsScene, AKinematicBodysNewShapeCentreIsNoMotion) {
    // The body comes before its collider, as a template's components are enabled; the body's centre
    // then moves to the collider's, and later with the collider's centre, while the object stands still.
    SceneObject* o = Object("Bone", {0, 5, 0});
    Rigidbody* bone = o->AddComponent<Rigidbody>();
    bone->SetKinematic(true);
    auto* shape = o->AddComponent<SphereCollider>();
    shape->SetCenter({0, 1, 0});
    Steps(1);
    EXPECT_EQ(bone->Velocity(), Vec3(0));
    EXPECT_EQ(bone->AngularVelocity(), Vec3(0));
    shape->SetCenter({0.5f, 0, 0});
    o->SetPosition({0.2f, 5, 0});
    Steps(1);
    // Only the object's own move counts: 0.2 in one step.
    EXPECT_NEAR(bone->Velocity().x, 10, 1e-3f);
    EXPECT_NEAR(bone->Velocity().y, 0, 1e-3f);
    // Turned dynamic, it keeps that velocity and no more.
    bone->SetKinematic(false);
    bone->SetUseGravity(false);
    EXPECT_NEAR(glm::length(bone->Velocity() - Vec3(10, 0, 0)), 0, 1e-3f);
}

TEST_F(PhysicsScene, ChildCollidersBecomeShapesOfTheBodyAboveThem) {
    Floor(0);
    SceneObject* root = Object("Cart", {0, 3, 0});
    // The collider exists before the body: it starts static and joins the body when that arrives.
    SceneObject* left = scene->CreateObject("Left", root);
    left->SetLocalPosition({-1, 0, 0});
    left->AddComponent<BoxCollider>();
    SceneObject* right = scene->CreateObject("Right", root);
    right->SetLocalPosition({1, 0, 0});
    right->AddComponent<BoxCollider>();
    auto* body = root->AddComponent<Rigidbody>();
    EXPECT_EQ(body->Colliders().size(), 2u);
    EXPECT_EQ(left->GetComponent<BoxCollider>()->AttachedRigidbody(), body);
    Steps(100);
    EXPECT_NEAR(root->Position().y, 0.5f, 0.03f);
    EXPECT_NEAR(right->Position().x - left->Position().x, 2.0f, 1e-3f);
    // Without its body the colliders stay behind as static ones.
    body->SetEnabled(false);
    EXPECT_EQ(left->GetComponent<BoxCollider>()->AttachedRigidbody(), nullptr);
    RaycastHit hit;
    EXPECT_TRUE(Physics::Raycast({1, 5, 0}, {0, -1, 0}, hit, 10));
    EXPECT_EQ(hit.object, right);
}

TEST_F(PhysicsScene, SleepingBodiesTakeEveryMoveOfTheirObjectsAndOnlyThose) {
    Floor(0);
    Rigidbody* moved = Ball("Moved", {0, 0.5f, 0});
    SceneObject* holder = Object("Holder", {5, 0, 0});
    Rigidbody* carried = Ball("Carried", {5, 0.5f, 0});
    carried->Object()->SetParent(holder);
    Rigidbody* still = Ball("Still", {10, 0.5f, 0});
    Steps(150);
    for (Rigidbody* b : {moved, carried, still}) ASSERT_TRUE(b->IsSleeping()) << b->Object()->Name();
    const Vec3 stillAt = still->Position();
    // Moved from code while asleep, directly or through a parent: the body goes there at the next step.
    moved->Object()->SetPosition({0, 3, 0});
    holder->SetPosition({5, 0, 4});
    Steps(1);
    EXPECT_GT(moved->Position().y, 2.9f);
    EXPECT_NEAR(carried->Position().z, 4, 1e-4f);
    EXPECT_TRUE(still->IsSleeping());
    EXPECT_EQ(still->Position(), stillAt);
    // A body below a moving body follows it: the write-back of one is a move of the other's object.
    SceneObject* cart = Object("Cart", {20, 5, 0});
    cart->AddComponent<SphereCollider>();
    Rigidbody* cartBody = cart->AddComponent<Rigidbody>();
    cartBody->SetUseGravity(false);
    cartBody->SetVelocity({1, 0, 0});
    SceneObject* rider = Object("Rider", {20, 7, 0});
    rider->AddComponent<SphereCollider>();
    Rigidbody* riderBody = rider->AddComponent<Rigidbody>();
    riderBody->SetKinematic(true);
    rider->SetParent(cart);
    Steps(10);
    EXPECT_NEAR(riderBody->Position().x, cartBody->Position().x, 0.03f);
    EXPECT_GT(riderBody->Position().x, 20.15f);
}

TEST_F(PhysicsScene, ABodyLeavingTheWorldLeavesTheOthersFollowingTheirObjects) {
    // A body that leaves hands its place in the world's list to the last one, which must keep its own
    // records there: the last object's moves, the last body's velocities.
    Floor(0);
    std::vector<Rigidbody*> posts;
    for (int i = 0; i < 3; ++i) {
        SceneObject* o = Object("Post", {i * 3.0f, 0.5f, 0});
        o->AddComponent<BoxCollider>();
        posts.push_back(o->AddComponent<Rigidbody>());
        posts.back()->SetKinematic(true);
    }
    Rigidbody* ball = Ball("Ball", {20, 0.5f, 0});
    Steps(5);
    ASSERT_TRUE(posts[2]->IsSleeping());
    posts[0]->SetEnabled(false);
    posts[2]->Object()->SetPosition({6, 2, 0});
    ball->Object()->SetPosition({20, 3, 0});
    Steps(1);
    EXPECT_NEAR(posts[2]->Position().y, 2, 1e-5f);
    EXPECT_FALSE(posts[2]->IsSleeping());
    EXPECT_TRUE(posts[1]->IsSleeping());
    EXPECT_GT(ball->Position().y, 2.9f);
    const Vec3 falling = ball->Velocity();
    ASSERT_LT(falling.y, 0);
    Steps(1);
    EXPECT_EQ(ball->StepStartVelocity(), falling);
    // Back in the world, the first post follows its object again.
    posts[0]->SetEnabled(true);
    posts[0]->Object()->SetPosition({0, 4, 0});
    Steps(1);
    EXPECT_NEAR(posts[0]->Position().y, 4, 1e-5f);
    EXPECT_NEAR(posts[2]->Position().y, 2, 1e-5f);
}
