// The particle-rope solver: ropes from blueprints hang between their attachments, pull dynamic bodies
// (and are pulled by them), tear once per element, and report contacts with colliders by index.
#include <gtest/gtest.h>

#include "engine/physics/ColliderRegistry.h"
#include "engine/physics/ParticleAttachment.h"
#include "engine/physics/Rope.h"
#include "engine/physics/RopeSolver.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace {

using Engine::AttachmentType;
using Engine::Rope;
using Engine::RopeSolver;
using Engine::SceneObject;
using Engine::Vec3;

// Control points become particle groups in the order they are added, so `from` is group 0 and `to`
// is group 1; Attach and End rely on that order.
std::shared_ptr<Engine::RopeBlueprint> StraightBlueprint(const Vec3& from, const Vec3& to) {
    auto bp = std::make_shared<Engine::RopeBlueprint>();
    bp->ClearPath();
    bp->AddControlPoint(from, {0, 0, 0}, {0, 0, 0}, {0, 1, 0}, 0.1f, 0.1f, 1, 1, Engine::ColorRGBA::White(),
                        "start");
    bp->AddControlPoint(to, {0, 0, 0}, {0, 0, 0}, {0, 1, 0}, 0.1f, 0.1f, 1, 1, Engine::ColorRGBA::White(),
                        "end");
    bp->FlushEvents();
    return bp;
}

// Adds one rope solver to the physics scene. It sits at the origin, so rope positions can be
// compared directly with the world positions of anchors and loads.
class RopeScene : public PhysicsTest::PhysicsScene {
protected:
    RopeSolver* solver = nullptr;
    void SetUp() override {
        // The base set-up must come first: `scene` is null until it has run, and Object creates
        // through it.
        PhysicsScene::SetUp();
        solver = Object("Solver", {0, 0, 0})->AddComponent<RopeSolver>();
    }
    // The object goes under the solver before it gets its Rope, and the blueprint is handed over
    // last.
    Rope* MakeRope(const Vec3& from, const Vec3& to) {
        SceneObject* o = scene->CreateObject("Rope");
        o->SetParent(solver->Object());
        Rope* rope = o->AddComponent<Rope>();
        rope->SetBlueprint(StraightBlueprint(from, to));
        return rope;
    }
    // Each call adds another attachment to the rope's own object, so one rope can be pinned at
    // both ends with different types.
    void Attach(Rope* rope, int group, SceneObject* target, AttachmentType type) {
        auto* a = rope->Object()->AddComponent<Engine::ParticleAttachment>();
        a->particleGroup = group;
        a->target = target;
        a->attachmentType = type;
    }
    // Finds the end through the second group's particle index, so the blueprint must already be
    // generated with both of its groups.
    static Vec3 End(Rope* rope) {
        return rope->Positions()[rope->Blueprint()->Groups()[1].particleIndices[0]];
    }
};

}  // namespace

TEST(RopeBlueprint, GeneratesOverSeveralStepsWithOneGroupPerControlPoint) {
    auto bp = StraightBlueprint({0, 0, 0}, {0, -4, 0});
    bp->BeginGeneration();
    // Starts at 1 because the call that returns true ends the loop without being counted; a rope
    // generated in a single call would leave 1 and fail the check below.
    int steps = 1;
    while (!bp->GenerateStep()) ++steps;
    EXPECT_GT(steps, 1) << "a 41-particle rope is spread over frames";
    // Four units in 40 elements gives links of 0.1, and a chain of 40 links has 41 particles.
    ASSERT_EQ(bp->Positions().size(), 41u);
    EXPECT_EQ(bp->Elements().size(), 40u);
    EXPECT_NEAR(bp->Length(), 4, 1e-3);
    ASSERT_EQ(bp->Groups().size(), 2u);
    EXPECT_EQ(bp->Groups()[0].particleIndices, std::vector<int>{0});
    EXPECT_EQ(bp->Groups()[1].particleIndices, std::vector<int>{40});
    auto copy = bp->Copy();
    bp->ClearPath();
    bp->FlushEvents();
    EXPECT_FALSE(bp->Generated());
    EXPECT_TRUE(copy->Generated()) << "a copy keeps its own particles";
    EXPECT_EQ(copy->Positions().size(), 41u);
}

TEST_F(RopeScene, ARopeBetweenStaticAnchorsHangsWithItsEndsPinnedAndKeepsItsLength) {
    SceneObject* left = Object("Left", {-2, 3, 0});
    SceneObject* right = Object("Right", {2, 3, 0});
    Rope* rope = MakeRope({-2, 3, 0}, {2, 3, 0});
    // Five units over a gap of four stretches each of the 40 links to 0.125. Pulled into a plain V
    // the middle would drop sqrt(2.5² - 2²) = 1.5, so the 0.5 asked for below leaves room for a
    // rounder curve.
    rope->SetRestLength(5);  // slack: it sags
    Attach(rope, 0, left, AttachmentType::Static);
    Attach(rope, 1, right, AttachmentType::Static);
    Steps(150);
    EXPECT_NEAR(glm::length(rope->Positions().front() - left->Position()), 0, 1e-4);
    EXPECT_NEAR(glm::length(End(rope) - right->Position()), 0, 1e-4);
    const Vec3 middle = rope->Positions()[20];
    EXPECT_LT(middle.y, 2.5f) << "the slack rope sags";
    float length = 0;
    // Sums over the constraints' own particle pairs, so it measures the links the solver works on;
    // the tolerance is 3% of the rest length.
    for (const auto& c : rope->Constraints())
        length += glm::length(rope->Positions()[c.particle2] - rope->Positions()[c.particle1]);
    EXPECT_NEAR(length, 5, 0.15);
    // Moving an anchor carries the pinned end along.
    right->SetPosition({3, 4, 0});
    Steps(1);
    // The anchors are now sqrt(26), about 5.1, apart, slightly more than the rest length, yet the
    // pin still wins over the links.
    EXPECT_NEAR(glm::length(End(rope) - right->Position()), 0, 1e-4);
}

TEST_F(RopeScene, ADynamicAttachmentHoldsTheBodyAndTheBodyDragsTheRopeAStaticOneDoesNot) {
    struct Case {
        AttachmentType type;
        bool held;
    } cases[] = {{AttachmentType::Dynamic, true}, {AttachmentType::Static, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.held ? "dynamic" : "static");
        SceneObject* anchor = Object("Anchor", {0, 5, 0});
        Engine::Rigidbody* load = Ball("Load", {0, 1, 0}, 0.3f);
        load->SetMass(0.5f);
        Rope* rope = MakeRope({0, 5, 0}, {0, 1, 0});
        Attach(rope, 0, anchor, AttachmentType::Static);
        Attach(rope, 1, load->Object(), c.type);
        // 100 steps are two seconds, in which a free body falls about 19.8 units, so the two
        // outcomes lie far apart: near 1 when held, near -19 when not.
        Steps(100);
        if (c.held) {
            EXPECT_NEAR(load->Object()->Position().y, 1, 0.25) << "the rope carries the load";
            EXPECT_NEAR(glm::length(End(rope) - load->Object()->Position()), 0, 0.05);
            // Pushed sideways, the load swings and takes the rope's end with it.
            load->SetVelocity({3, 0, 0});
            Steps(10);
            // Unhindered, 3 units per second for 0.2 s would cover 0.6; half of that is enough to
            // show the swing.
            EXPECT_GT(End(rope).x, 0.3f);
            EXPECT_NEAR(glm::length(End(rope) - load->Object()->Position()), 0, 0.1);
        } else {
            EXPECT_LT(load->Object()->Position().y, -5) << "a static attachment does not hold the body";
        }
        rope->Object()->Destroy();
        load->Object()->Destroy();
        anchor->Destroy();
        // Lets a step pass after the destruction, before the next case builds at the same
        // positions.
        Steps(1);
    }
}

TEST_F(RopeScene, TearingSplitsTheRopeOnceAndTheLowerPieceFallsAway) {
    SceneObject* anchor = Object("Anchor", {0, 5, 0});
    Engine::Rigidbody* load = Ball("Load", {0, 1, 0}, 0.3f);
    Rope* rope = MakeRope({0, 5, 0}, {0, 1, 0});
    Attach(rope, 0, anchor, AttachmentType::Static);
    Attach(rope, 1, load->Object(), AttachmentType::Dynamic);
    Steps(30);
    // Taken before tearing, since the split gives the rope one more particle.
    const size_t particles = rope->ParticleCount();
    ASSERT_TRUE(rope->Tear(20));
    EXPECT_FALSE(rope->Tear(20)) << "an element tears once";
    EXPECT_EQ(rope->ParticleCount(), particles + 1);
    EXPECT_TRUE(rope->IsTornAfter(20));
    EXPECT_FALSE(rope->Tear(-1));
    // Elements run from 0 to 39, so 40 is the first index past the end.
    EXPECT_FALSE(rope->Tear(40));
    // Follows the tear and precedes the steps, so that the simulated links match the split
    // elements.
    rope->RebuildConstraintsFromElements();
    Steps(60);
    EXPECT_LT(load->Object()->Position().y, -1) << "the load falls with the lower piece";
    // Particle 10 hangs ten links of 0.1 below the anchor at 5, hence 4.
    EXPECT_NEAR(rope->Positions()[10].y, 4, 0.2) << "the upper piece still hangs from the anchor";
    EXPECT_EQ(solver->ParticleCount(), static_cast<int>(particles) + 1);
}

TEST_F(RopeScene, TearingIsOffUntilSwitchedOnThenAnOverstretchedLinkTearsByItself) {
    SceneObject* left = Object("Left", {-2, 3, 0});
    SceneObject* right = Object("Right", {2, 3, 0});
    Rope* rope = MakeRope({-2, 3, 0}, {2, 3, 0});
    rope->tearResistanceMultiplier = 1.5f;
    Attach(rope, 0, left, AttachmentType::Static);
    Attach(rope, 1, right, AttachmentType::Static);
    Steps(1);
    // Pulls the ends from 4 to 14 apart, about 0.35 per link instead of 0.1, while tearing is
    // still off.
    right->SetPosition({12, 3, 0});
    Steps(5);
    const auto torn = [&] {
        for (size_t i = 0; i < rope->Elements().size(); ++i)
            if (rope->IsTornAfter(i)) return true;
        return false;
    };
    EXPECT_FALSE(torn());
    rope->tearingEnabled = true;
    Steps(2);
    EXPECT_TRUE(torn());
}

TEST_F(RopeScene, ContactsNameTheParticleAndTheColliderAndOnlySolidCollidersPush) {
    // A rope falls across a solid box on the left and a trigger on the right.
    SceneObject* block = Object("Block", {-1.5f, 0, 0});
    block->AddComponent<Engine::BoxCollider>()->SetSize({1, 1, 1});
    SceneObject* zone = Object("Zone", {1.5f, 0, 0});
    auto* trigger = zone->AddComponent<Engine::BoxCollider>();
    trigger->SetSize({1, 1, 1});
    trigger->SetTrigger(true);
    Rope* rope = MakeRope({-2, 0.8f, 0}, {2, 0.8f, 0});
    std::vector<Engine::RopeContact> contacts;
    // Copies the contacts out on every event, so the list gathers those of all 40 steps.
    solver->AddCollisionHandler([&](RopeSolver& s, const Engine::RopeCollisionEventArgs& e) {
        EXPECT_EQ(&s, solver);
        contacts.insert(contacts.end(), e.contacts.begin(), e.contacts.end());
    });
    Steps(40);
    ASSERT_FALSE(contacts.empty());
    bool blockSeen = false, zoneSeen = false;
    for (const auto& c : contacts) {
        EXPECT_EQ(solver->OwnerOf(c.particle), rope);
        Engine::Collider* collider = Engine::ColliderRegistry::Instance().At(c.collider);
        ASSERT_NE(collider, nullptr);
        blockSeen |= collider->Object() == block;
        // For the trigger only a negative distance counts, meaning the particle is really inside
        // and not merely close.
        zoneSeen |= collider->Object() == zone && c.distance < 0;
    }
    EXPECT_TRUE(blockSeen);
    EXPECT_TRUE(zoneSeen) << "a trigger reports the particles inside it";
    // Particle 2 starts at x -1.8, above the block whose top is at 0.5; particle 38 starts at x
    // 1.8, above the trigger.
    EXPECT_GT(rope->Positions()[2].y, 0.45f) << "resting on the block";
    EXPECT_LT(rope->Positions()[38].y, 0) << "falling through the trigger";
    EXPECT_EQ(solver->OwnerOf(-1), nullptr);
    EXPECT_EQ(solver->OwnerOf(solver->ParticleCount()), nullptr);
}
