#include <gtest/gtest.h>

#include <functional>

#include "PhysicsFixture.h"

using namespace Engine;
using PhysicsTest::PhysicsScene;

namespace {
/// Counts the contact notices its object receives and can act on an entry.
class ContactRecorder : public SceneComponent {
public:
    int triggerEnters = 0, triggerExits = 0, collisions = 0;
    Contact last;
    std::function<void(const Contact&)> onEnter;
    void OnTriggerEnter(const Contact& c) override {
        ++triggerEnters;
        last = c;
        if (onEnter) onEnter(c);
    }
    void OnTriggerExit(const Contact& c) override {
        ++triggerExits;
        last = c;
    }
    void OnCollisionEnter(const Contact& c) override {
        ++collisions;
        last = c;
        if (onEnter) onEnter(c);
    }
};

ContactRecorder* Record(SceneObject* o) {
    return o->AddComponent<ContactRecorder>();
}

SceneObject* Zone(Scene* scene, const Vec3& at, float size) {
    SceneObject* o = scene->CreateObject("Zone");
    o->SetPosition(at);
    auto* box = o->AddComponent<BoxCollider>();
    box->SetSize(Vec3(size));
    box->SetTrigger(true);
    return o;
}
}  // namespace

TEST_F(PhysicsScene, LandingSendsOneCollisionNoticeToBothSides) {
    SceneObject* floor = Floor(0);
    Rigidbody* ball = Ball("Ball", {0, 3, 0});
    ContactRecorder* floorSeen = Record(floor);
    ContactRecorder* ballSeen = Record(ball->Object());
    Steps(100);  // lands and rests
    EXPECT_EQ(ballSeen->collisions, 1);
    EXPECT_EQ(floorSeen->collisions, 1);
    EXPECT_EQ(ballSeen->last.otherObject, floor);
    EXPECT_EQ(ballSeen->last.otherCollider, floor->GetComponent<BoxCollider>());
    EXPECT_EQ(floorSeen->last.otherObject, ball->Object());
    EXPECT_NEAR(ballSeen->last.normal.y, 1, 1e-3f);  // from the floor towards the ball
    EXPECT_NEAR(floorSeen->last.normal.y, -1, 1e-3f);
    EXPECT_NEAR(ballSeen->last.point.y, 0, 0.1f);  // within one step of penetration
    // The ball came down at about sqrt(2 g 2.5) = 7 units per second.
    EXPECT_NEAR(ballSeen->last.relativeVelocity.y, 7.0f, 0.3f);
    EXPECT_NEAR(floorSeen->last.relativeVelocity.y, -7.0f, 0.3f);
    EXPECT_EQ(ballSeen->triggerEnters + floorSeen->triggerEnters, 0);
}

TEST_F(PhysicsScene, NoticesReachTheColliderObjectAndItsBodyObject) {
    SceneObject* floor = Floor(0);
    ContactRecorder* floorSeen = Record(floor);
    SceneObject* root = Object("Hero", {0, 3, 0});
    root->AddComponent<Rigidbody>();
    ContactRecorder* rootSeen = Record(root);
    SceneObject* foot = scene->CreateObject("Foot", root);
    foot->AddComponent<SphereCollider>();
    ContactRecorder* footSeen = Record(foot);
    Steps(100);
    EXPECT_EQ(rootSeen->collisions, 1);
    EXPECT_EQ(footSeen->collisions, 1);
    // A collision names the body's object; the collider is the one that touched.
    EXPECT_EQ(floorSeen->last.otherObject, root);
    EXPECT_EQ(floorSeen->last.otherCollider, foot->GetComponent<SphereCollider>());
}

TEST_F(PhysicsScene, TriggersReportEntryAndExitWithoutStoppingTheBody) {
    SceneObject* zone = Zone(scene, {0, 5, 0}, 2);
    ContactRecorder* zoneSeen = Record(zone);
    Rigidbody* ball = Ball("Ball", {0, 10, 0});
    ContactRecorder* ballSeen = Record(ball->Object());
    Steps(100);
    EXPECT_LT(ball->Object()->Position().y, 0);
    EXPECT_EQ(zoneSeen->triggerEnters, 1);
    EXPECT_EQ(zoneSeen->triggerExits, 1);
    EXPECT_EQ(ballSeen->triggerEnters, 1);
    EXPECT_EQ(ballSeen->triggerExits, 1);
    EXPECT_EQ(ballSeen->last.otherObject, zone);
    EXPECT_EQ(zoneSeen->collisions + ballSeen->collisions, 0);
}

TEST_F(PhysicsScene, SwitchingATriggerOffTellsWhoeverWasInsideThatTheyLeft) {
    for (const bool wholeObject : {false, true}) {
        SceneObject* zone = Zone(scene, {wholeObject ? 20.0f : 0.0f, 5, 0}, 4);
        Rigidbody* ball = Ball("Ball", {wholeObject ? 20.0f : 0.0f, 5, 0});
        ball->SetUseGravity(false);
        ContactRecorder* ballSeen = Record(ball->Object());
        Steps(2);
        ASSERT_EQ(ballSeen->triggerEnters, 1);
        if (wholeObject)
            zone->SetActive(false);
        else
            zone->GetComponent<BoxCollider>()->SetEnabled(false);
        EXPECT_EQ(ballSeen->triggerExits, 1) << "whole object: " << wholeObject;
        EXPECT_EQ(ballSeen->last.otherObject, zone);
        Steps(5);
        EXPECT_EQ(ballSeen->triggerExits, 1);
        EXPECT_EQ(ballSeen->triggerEnters, 1);
    }
}

TEST_F(PhysicsScene, WhatAHandlerSwitchesOffMidStepSendsNothingFurther) {
    // Two balls enter a trigger in the same step; the trigger switches itself off at its first notice.
    SceneObject* zone = Zone(scene, {0, 0, 0}, 4);
    ContactRecorder* zoneSeen = Record(zone);
    zoneSeen->onEnter = [zone](const Contact&) { zone->GetComponent<BoxCollider>()->SetEnabled(false); };
    ContactRecorder* seen[2];
    for (int i = 0; i < 2; ++i) {
        Rigidbody* ball = Ball("Ball", {i == 0 ? -0.5f : 0.5f, 2.6f, 0}, 0.3f);
        ball->SetVelocity({0, -10, 0});
        seen[i] = Record(ball->Object());
    }
    Steps(3);
    EXPECT_EQ(zoneSeen->triggerEnters, 1);
    EXPECT_LE(seen[0]->triggerEnters + seen[1]->triggerEnters, 1);
    for (ContactRecorder* s : seen) EXPECT_EQ(s->triggerExits, s->triggerEnters);

    // A ball that destroys itself at its first collision is not reported to the second floor it touched.
    SceneObject* left = Object("Left", {29.5f, -0.5f, 0});
    left->AddComponent<BoxCollider>();
    SceneObject* right = Object("Right", {30.5f, -0.5f, 0});
    right->AddComponent<BoxCollider>();
    ContactRecorder* leftSeen = Record(left);
    ContactRecorder* rightSeen = Record(right);
    Rigidbody* ball = Ball("Doomed", {30, 0.8f, 0}, 0.5f);
    // Counted outside the recorder, which is destroyed with its ball.
    int doomedCollisions = 0;
    Record(ball->Object())->onEnter = [ball, &doomedCollisions](const Contact&) {
        ++doomedCollisions;
        ball->Object()->Destroy();
    };
    Steps(20);
    EXPECT_EQ(doomedCollisions, 1);
    EXPECT_LE(leftSeen->collisions + rightSeen->collisions, 1);
}

TEST_F(PhysicsScene, LayerMatrixDecidesWhatCollides) {
    constexpr int kGround = 8, kGhost = 9;
    Floor(0, kGround);
    Rigidbody* solid = Ball("Solid", {0, 2, 0});
    Rigidbody* ghost = Ball("Ghost", {3, 2, 0});
    ghost->Object()->SetLayer(kGhost);
    Physics::IgnoreLayerCollision(kGround, kGhost);
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(kGhost, kGround));
    EXPECT_FALSE(Physics::GetLayerCollisionMask(kGround).Contains(kGhost));
    EXPECT_TRUE(Physics::GetLayerCollisionMask(kGround).Contains(0));
    Steps(60);
    EXPECT_NEAR(solid->Object()->Position().y, 0.5f, 0.02f);
    EXPECT_LT(ghost->Object()->Position().y, -1.0f);
    // Turned back on, the ghost is caught again by a floor below it.
    Physics::IgnoreLayerCollision(kGround, kGhost, false);
    Floor(-20, kGround)->SetPosition({3, -20.5f, 0});
    Steps(150);
    EXPECT_NEAR(ghost->Object()->Position().y, -19.5f, 0.05f);
}

TEST_F(PhysicsScene, ATriggerBelowABodyMovesWithItAndIgnoresItsOwnBody) {
    SceneObject* hero = Object("Hero", {0, 5, 0});
    hero->AddComponent<CapsuleCollider>();
    auto* body = hero->AddComponent<Rigidbody>();
    body->SetUseGravity(false);
    SceneObject* sensor = scene->CreateObject("DashTrigger", hero);
    auto* sphere = sensor->AddComponent<SphereCollider>();
    sphere->SetRadius(1.5f);
    sphere->SetTrigger(true);
    ContactRecorder* heroSeen = Record(hero);
    SceneObject* enemy = Object("Enemy", {6, 5, 0});
    enemy->AddComponent<BoxCollider>();
    ContactRecorder* enemySeen = Record(enemy);
    Steps(5);
    EXPECT_EQ(heroSeen->triggerEnters, 0);  // its own capsule is not inside it
    EXPECT_EQ(sphere->AttachedRigidbody(), body);
    body->SetVelocity({10, 0, 0});
    Steps(4);  // 0.8 units: the trigger's edge reaches x = 2.3
    EXPECT_EQ(enemySeen->triggerEnters, 0);
    Steps(18);  // 4.4 units: the edge at x = 5.9 overlaps the box from 5.5
    EXPECT_EQ(enemySeen->triggerEnters, 1);
    EXPECT_EQ(enemySeen->last.otherCollider, sphere);
    EXPECT_EQ(enemySeen->last.otherObject, sensor);
    EXPECT_EQ(heroSeen->triggerEnters, 1);  // the body's object hears of its child trigger
}

TEST_F(PhysicsScene, IgnoredColliderPairsPassThroughEachOther) {
    SceneObject* floor = Floor(0);
    Rigidbody* kept = Ball("Kept", {0, 2, 0});
    Rigidbody* ghost = Ball("Ghost", {3, 2, 0});
    Physics::IgnoreCollision(ghost->Colliders()[0], floor->GetComponent<BoxCollider>());
    Steps(60);
    EXPECT_NEAR(kept->Object()->Position().y, 0.5f, 0.02f);
    EXPECT_LT(ghost->Object()->Position().y, -1.0f);
}

TEST_F(PhysicsScene, ABodysChangingShapesNameTheColliderThatTouched) {
    // A body keeps its one collider at hand for the contacts of each step: it follows colliders that
    // come and go.
    SceneObject* floor = Floor(0);
    ContactRecorder* floorSeen = Record(floor);
    SceneObject* root = Object("Crate", {0, 2, 0});
    Rigidbody* body = root->AddComponent<Rigidbody>();
    auto* foot = scene->CreateObject("Foot", root)->AddComponent<SphereCollider>();
    Steps(60);
    ASSERT_EQ(floorSeen->collisions, 1);
    EXPECT_EQ(floorSeen->last.otherCollider, foot);
    // A second shape, then the first one switched off: dropped again, the body lands on the second.
    SceneObject* side = scene->CreateObject("Side", root);
    side->SetLocalPosition({2, 0, 0});
    auto* sideShape = side->AddComponent<BoxCollider>();
    foot->SetEnabled(false);
    body->Teleport({0, 3, 0}, Quat(1, 0, 0, 0));
    Steps(80);
    EXPECT_EQ(floorSeen->collisions, 2);
    EXPECT_EQ(floorSeen->last.otherCollider, sideShape);
}

TEST_F(PhysicsScene, WhatNeitherSimulatesNorTriggersMeetsNothingStillUntilItSimulates) {
    // A kinematic ball moved into a static trigger, sunk a little into a static floor: the trigger sees it,
    // the floor does not touch it; turned dynamic, it lands on the floor it was refused against.
    SceneObject* floor = Floor(0);
    ContactRecorder* floorSeen = Record(floor);
    SceneObject* zone = Zone(scene, {0, 0.5f, 0}, 2);
    ContactRecorder* zoneSeen = Record(zone);
    Rigidbody* ball = Ball("Ball", {4, 0.45f, 0});
    ball->SetKinematic(true);
    for (int i = 0; i < 8; ++i) {
        ball->Object()->SetPosition(ball->Object()->Position() - Vec3(0.5f, 0, 0));
        Steps(1);
    }
    Steps(2);  // standing still: no speed to carry on with
    EXPECT_EQ(zoneSeen->triggerEnters, 1);
    EXPECT_EQ(floorSeen->collisions, 0);
    ball->SetKinematic(false);
    Steps(50);
    EXPECT_EQ(floorSeen->collisions, 1);
    EXPECT_NEAR(ball->Object()->Position().y, 0.5f, 0.02f);
}
