// The rope mechanic on rope level 27: networks build their ropes one after another with the tag, layer,
// body and attachments the connector gives them; W and S change a rope's length within its bounds; a
// drag's end restores the anchors' outlines; the blade's timing; and finish contacts tear a rope once.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Layers.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/ColliderRegistry.h"
#include "engine/physics/ParticleAttachment.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Rope.h"
#include "engine/physics/RopeSolver.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/input/TapDragInputInstaller.h"
#include "mechanics/rope/AttachmentAnchor.h"
#include "mechanics/rope/ConnectorNetwork.h"
#include "mechanics/rope/ConnectorProperties.h"
#include "mechanics/rope/NodeConnector.h"
#include "mechanics/rope/RopeCutDetector.h"
#include "mechanics/rope/RopeLengthController.h"
#include "mechanics/rope/RopeSolverCollision.h"
#include "tests/game/combat/CombatHarness.h"

namespace {

using Engine::Rope;
using Engine::SceneObject;
using Engine::Vec3;
using Tovik_Rope::AttachmentAnchor;

struct RopeLevel : CombatTest::Level {
    Engine::Scene* scene = nullptr;
    Engine::RopeSolver* solver = nullptr;
    RopeLevel() : CombatTest::Level("27") {
        scene = runtime->Scenes().GetActiveScene();
        Frames(30);  // the level's own two ropes are built
        solver = Find<Engine::RopeSolver>();
    }
    // Ropes come in the order of the solver's children, so newly built ones follow the level's own
    // two. Children without a Rope, such as the pebble of the collision test, are skipped.
    std::vector<Rope*> Ropes() const {
        std::vector<Rope*> out;
        for (const auto& child : solver->Object()->Children())
            if (Rope* r = child->GetComponent<Rope>()) out.push_back(r);
        return out;
    }
    // The child "Point" stays at the anchor's origin, so the rope end belonging to this anchor is
    // expected exactly at the given position.
    AttachmentAnchor* Anchor(const char* name, const Vec3& at, Engine::AttachmentType type) {
        SceneObject* o = scene->CreateObject(name);
        o->SetPosition(at);
        scene->CreateObject("Point", o);
        auto* a = o->AddComponent<AttachmentAnchor>();
        a->attachmentType = type;
        a->anchorTransform = o->Find("Point");
        return a;
    }
};

// Counts the rope's attachments for one particle group. The out parameters are written only on a
// match, and the last match wins, so callers first require a count of exactly 1 and then read
// them.
int StartGroupTarget(const Rope* rope, int group, SceneObject** target, Engine::AttachmentType* type) {
    int n = 0;
    for (auto* a : rope->Object()->GetComponents<Engine::ParticleAttachment>())
        if (a->particleGroup == group) {
            *target = a->target.Get();
            *type = a->attachmentType;
            ++n;
        }
    return n;
}

}  // namespace

TEST(ConnectorNetwork, ThreePairsMakeThreeRopesOneAfterAnotherEachTaggedAndLayeredConnector) {
    RopeLevel level;
    const size_t before = level.Ropes().size();
    ASSERT_EQ(before, 2u) << "the level's own network";
    std::vector<AttachmentAnchor*> anchors;
    for (int i = 0; i < 3; ++i) {
        // The pairs stand at x = -3, 0 and 3. Only the lower anchor of the middle pair is dynamic,
        // so a type taken from the wrong pair or the wrong end would show.
        const float x = -3.0f + 3.0f * float(i);
        anchors.push_back(level.Anchor("Top", {x, 4, 0}, Engine::AttachmentType::Static));
        anchors.push_back(level.Anchor(
            "Bottom", {x, 2, 0}, i == 1 ? Engine::AttachmentType::Dynamic : Engine::AttachmentType::Static));
    }
    auto props = std::make_shared<Tovik_Rope::ConnectorProperties>();
    props->stretchingScale = 0.8f;
    props->thickness = 2;
    SceneObject* netObject = level.scene->CreateObject("Network");
    // The object is switched off while the network is added and filled, so building cannot start
    // with missing properties or an empty list of pairs. Activating it afterwards sets the
    // building off.
    netObject->SetActive(false);
    auto* network = netObject->AddComponent<Tovik_Rope::ConnectorNetwork>();
    network->connectorProperties = props;
    for (int i = 0; i < 3; ++i) network->attachmentPairs.push_back({anchors[2 * i], anchors[2 * i + 1]});
    netObject->SetActive(true);
    std::vector<int> madeAt;
    // Runs single frames and notes the one in which each new rope is first seen. Two ropes
    // appearing in the same frame would get equal entries and fail the strict comparisons below.
    for (int f = 0; f < 30; ++f) {
        level.Frames(1);
        while (level.Ropes().size() - before > madeAt.size()) madeAt.push_back(f);
    }
    const auto ropes = level.Ropes();
    ASSERT_EQ(ropes.size(), before + 3);
    ASSERT_EQ(madeAt.size(), 3u);
    EXPECT_GT(madeAt[1], madeAt[0]) << "each rope waits for the previous one's blueprint";
    EXPECT_GT(madeAt[2], madeAt[1]);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // Skips the level's own ropes; the new ones are expected in the order of the pairs.
        Rope* rope = ropes[before + size_t(i)];
        SceneObject* o = rope->Object();
        EXPECT_EQ(o->Name(), "Rope");
        EXPECT_EQ(o->Tag(), "Connector");
        EXPECT_EQ(o->Layer(), Engine::Layers::NameToLayer("Connector"));
        EXPECT_EQ(o->Parent(), level.solver->Object());
        EXPECT_FLOAT_EQ(rope->stretchingScale, 0.8f);
        auto* body = o->GetComponent<Engine::Rigidbody>();
        ASSERT_NE(body, nullptr);
        EXPECT_FALSE(body->UseGravity());
        EXPECT_EQ(body->Constraints(), Engine::RigidbodyConstraints::FreezeAll);
        // Compares pointers: the connector must hold the very properties object given to the
        // network.
        EXPECT_EQ(o->GetComponent<Tovik_Rope::NodeConnector>()->GetConnectorProperties(), props);
        SceneObject* target = nullptr;
        Engine::AttachmentType type{};
        ASSERT_EQ(StartGroupTarget(rope, 0, &target, &type), 1);
        // The attachment targets the anchor object itself, not its child "Point", which only sets
        // where the rope end lies.
        EXPECT_EQ(target, anchors[2 * size_t(i)]->Object());
        EXPECT_EQ(type, Engine::AttachmentType::Static);
        ASSERT_EQ(StartGroupTarget(rope, 1, &target, &type), 1);
        EXPECT_EQ(target, anchors[2 * size_t(i) + 1]->Object());
        EXPECT_EQ(type, i == 1 ? Engine::AttachmentType::Dynamic : Engine::AttachmentType::Static);
        // Group 0 starts at the first anchor's point, group 1 ends at the second's.
        const auto& groups = rope->Blueprint()->Groups();
        EXPECT_NEAR(glm::length(rope->Blueprint()->Positions()[size_t(groups[0].particleIndices[0])] -
                                Vec3(-3 + 3 * i, 4, 0)),
                    0, 1e-4);
        EXPECT_NEAR(glm::length(rope->Blueprint()->Positions()[size_t(groups[1].particleIndices[0])] -
                                Vec3(-3 + 3 * i, 2, 0)),
                    0, 1e-4);
    }
    // An empty network makes nothing.
    level.scene->CreateObject("Empty")->AddComponent<Tovik_Rope::ConnectorNetwork>();
    level.Frames(20);
    EXPECT_EQ(level.Ropes().size(), before + 3);
}

TEST(RopeLengthController, WShortensAndSLengthensTheRopeWithinItsBounds) {
    RopeLevel level;
    Rope* rope = level.Ropes().front();
    auto* controller = rope->Object()->GetComponent<Tovik_Rope::RopeLengthController>();
    ASSERT_NE(controller, nullptr);
    // The first two expectations are relative to this length, so it is read before any key is
    // pressed.
    const float start = rope->RestLength();
    // The rate is one unit a second, or 1/60 a frame, and each case starts where the last one
    // ended: 6 frames of W take off 0.1, then 12 frames of S add 0.2, ending 0.1 above the start.
    // The long runs would change the length by about 33 and 67 units, so they stop at the bounds.
    struct Case {
        const char* key;
        int frames;
        float expected;
    } cases[] = {{"W", 6, start - 6 / 60.0f},
                 {"S", 12, start + 6 / 60.0f},
                 {"W", 2000, rope->MinLength()},
                 {"S", 4000, rope->MaxLength()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " x" + std::to_string(c.frames));
        // Script events use absolute frame numbers, so each case is offset by the frames already
        // run.
        const int at = level.runtime->FramesRun();
        level.Script(nlohmann::json{{"events",
                                     {{{"at", at}, {"key", c.key}, {"action", "down"}},
                                      {{"at", at + c.frames}, {"key", c.key}, {"action", "up"}}}}}
                         .dump());
        for (int f = 0; f < c.frames; ++f) {
            level.Frames(1);
            // The test makes the call itself, once for each frame the key is held. A second call
            // in the same frame would double the change and miss the expected length.
            controller->TakeInputToChange();
        }
        // This frame takes in the key's release, so the next case does not begin with the old key
        // still down.
        level.Frames(1);
        EXPECT_NEAR(rope->RestLength(), c.expected, 1e-3);
        EXPECT_FLOAT_EQ(controller->ropeLengthRead, rope->RestLength());
    }
}

TEST(AttachmentAnchor, ADragEndRestoresTheOutlineReadWhenTheAnchorWasCreated) {
    RopeLevel level;
    auto anchors = level.FindAll<AttachmentAnchor>();
    ASSERT_GE(anchors.size(), 2u);
    Engine::Material* m = anchors[0]->ThisRenderer()->GetMaterial(0).get();
    // Read before the material is changed, since this is the width the anchor must have remembered
    // from its creation.
    const float width = m->GetFloat("_Outline");
    // Width and colour are both altered, the way a highlighted anchor would look, so restoring
    // only one of them fails.
    m->SetFloat("_Outline", 0.3f);
    m->SetColor("_OutlineColor", Engine::ColorRGBA(1, 1, 0, 1));
    // The signal alone is enough, without a real drag, and its handlers run inside Fire: the
    // material is checked without another frame.
    level.Hub().Fire(TapDragInputInstaller::DragEndSignal{});
    EXPECT_FLOAT_EQ(m->GetFloat("_Outline"), width);
    EXPECT_EQ(m->GetColor("_OutlineColor"), Engine::ColorRGBA(0.12f, 0.12f, 0.18f, 1));
}

TEST(RopeCutDetector, ATapMakesABladeOfLengthZeroAndANewPressSwitchesTheLastBladeOff) {
    RopeLevel level;
    auto* blade = level.Find<Tovik_Rope::RopeCutDetector>();
    ASSERT_NE(blade, nullptr);
    Engine::Collider* knife = blade->knifeCollider.Get();
    // The events below are placed relative to the frames the level has already run.
    const int at = level.runtime->FramesRun();
    // A press with its release one frame later at the same point, then a second press five frames
    // after that release. The second press is not released, so no second blade is made during the
    // test.
    level.Script(nlohmann::json{{"events",
                                 {{{"at", at}, {"pointer", "down"}, {"x", 100}, {"y", 500}},
                                  {{"at", at + 1}, {"pointer", "up"}, {"x", 100}, {"y", 500}},
                                  {{"at", at + 6}, {"pointer", "down"}, {"x", 100}, {"y", 300}}}}}
                     .dump());
    // Both press and release have been handled. Start and end coincide, so the blade's length, the
    // z scale, is 0, while its collider is already on.
    level.Frames(2);
    EXPECT_TRUE(knife->Enabled());
    EXPECT_EQ(blade->detector->LocalScale(), Vec3(1, 1, 0));
    EXPECT_TRUE(blade->scissorView->ActiveSelf());
    // Seven frames in all reach the second press at frame 6.
    level.Frames(5);
    EXPECT_FALSE(knife->Enabled()) << "the second press, 5 frames on, switched the first blade off";
    EXPECT_EQ(blade->detector->LocalScale(), Vec3(0, 0, 0));
    // Long enough for timers of the first blade to show themselves if the second press had left
    // them running.
    level.Frames(30);
    EXPECT_FALSE(knife->Enabled()) << "the first blade's timers were cancelled";
    EXPECT_TRUE(blade->scissorView->ActiveSelf());
}

namespace {
// A solver actor that is no rope.
class Pebble : public Engine::ParticleActor {
public:
    // Its single particle belongs to the solver but to no rope, so a contact on it has to be
    // skipped instead of being assigned to a rope.
    void Awake() override { SetParticles({{0, 3, 0}}, {1}, {0.1f}); }
};
}  // namespace

TEST(RopeSolverCollision, AFinishContactTearsARopeOnceAtItsElementOrInTheMiddleAtAnEnd) {
    RopeLevel level;
    auto* cutter = level.solver->Object()->GetComponent<Pravix::RopeSolverCollision>();
    ASSERT_NE(cutter, nullptr);
    SceneObject* spikes = level.scene->CreateObject("Spikes");
    // The tag decides whether a collider cuts; the object "Plain" below has the same kind of
    // collider without it.
    spikes->SetTag("Finish");
    spikes->SetPosition({0, -3, 0});
    // Contacts name their collider by its index in the registry, so the test needs the index to
    // build them by hand.
    const int finish =
        Engine::ColliderRegistry::Instance().IndexOf(spikes->AddComponent<Engine::BoxCollider>());
    SceneObject* plain = level.scene->CreateObject("Plain");
    plain->SetPosition({0, -6, 0});
    const int untagged =
        Engine::ColliderRegistry::Instance().IndexOf(plain->AddComponent<Engine::BoxCollider>());
    level.scene->CreateObject("Pebble", level.solver->Object())->AddComponent<Pebble>();
    // Has to come before the particle count and offsets are read, because it takes the new pebble
    // into the solver. As the last actor added, the pebble owns the last particle.
    level.solver->Refresh();
    const auto ropes = level.Ropes();
    const Rope* left = ropes[0];
    const Rope* right = ropes[1];
    // A chain of n elements has n + 1 particles, so the local indices 0 and n are its two ends.
    const int n = int(left->Elements().size());
    // Contacts carry particle numbers of the whole solver; the rope's offset turns a local index
    // into one.
    auto at = [](const Rope* r, int local) { return r->SolverOffset() + local; };
    const int pebble = level.solver->ParticleCount() - 1;

    // Left rope: the contact at distance 0.02 does not touch, the one on particle 6 meets the
    // untagged collider, and the pebble is no rope. The first that counts is on particle 0, an
    // end, so the tear goes to element n / 2, and the later ones on 7 and 8 change nothing. Right
    // rope: particle 3 tears it there, and the contact at its other end comes too late.
    Engine::RopeCollisionEventArgs e;
    e.contacts = {{0.02f, at(left, 5), finish},  {-0.1f, at(left, 6), untagged}, {-0.1f, pebble, finish},
                  {-0.1f, at(left, 0), finish},  {-0.1f, at(left, 7), finish},   {0.0f, at(left, 8), finish},
                  {-0.2f, at(right, 3), finish}, {-0.2f, at(right, n), finish}};
    // Tearing splits one particle into two, so the count has to rise by exactly one.
    const size_t particles = left->ParticleCount();
    // The handler is called directly with made-up contacts, so the result does not depend on a
    // physics step.
    cutter->Solver_OnCollision(*level.solver, e);
    // Lists the elements after which the rope is torn, so both the place and the number of tears
    // can be checked at once.
    auto torn = [](const Rope* r) {
        std::vector<int> out;
        for (size_t i = 0; i < r->Elements().size(); ++i)
            if (r->IsTornAfter(i)) out.push_back(int(i));
        return out;
    };
    EXPECT_EQ(torn(left), std::vector<int>{n / 2})
        << "the first counting contact is at an end: torn in the middle";
    EXPECT_EQ(left->ParticleCount(), particles + 1);
    EXPECT_FALSE(left->tearingEnabled) << "the middle tear leaves the switch alone";
    EXPECT_EQ(torn(right), std::vector<int>{3}) << "torn where it was touched";
    // A tear at the touched element ends with the rope's tearing switch on, unlike the tear in the
    // middle.
    EXPECT_TRUE(right->tearingEnabled);
    EXPECT_EQ(cutter->CutRopeCount(), 2u);
    // Later contacts, in later steps, tear neither again.
    cutter->Solver_OnCollision(*level.solver, e);
    EXPECT_EQ(torn(left).size(), 1u);
    EXPECT_EQ(torn(right).size(), 1u);
}

TEST(RopeLevels, TheCommittedSwipeTearsEachRopeOnceWhereItCrossedIt) {
    // The plain level is used because the script's frames count from the level's start, and
    // RopeLevel would already have run 30 of them.
    CombatTest::Level level("27");
    std::ifstream in(std::string(ZELBO_SOURCE_ASSETS) + "/Solutions/27.json");
    const nlohmann::json script = nlohmann::json::parse(in);
    level.Script(script.dump());
    // The swipe is the script's last press; its line lies at one height across the screen.
    int release = 0;
    float y = 0;
    // The last release in the script wins, since each match overwrites the one before. Events need
    // a "pointer" entry, because a const json object must not be indexed with a key it lacks.
    for (const auto& e : script["events"])
        if (e["pointer"] == "up") {
            release = e["at"];
            y = e["y"];
        }
    while (level.runtime->FramesRun() < release) level.Frames(1);
    // Only the height matters, so x is 0. The conversion is made at depth 20.
    const float lineY = Engine::Camera::Main()->ScreenToWorldPoint({0, y, 20}).y;
    std::vector<Rope*> ropes;
    for (Rope* r : level.FindAll<Rope>()) ropes.push_back(r);
    ASSERT_EQ(ropes.size(), 2u);
    // Measured at the release, before the frames in which the blade cuts, because a torn rope
    // falls and would no longer show where the line crossed it.
    std::vector<int> crossing;
    for (Rope* r : ropes) {
        int best = -1;
        for (size_t e = 0; e < r->Elements().size(); ++e) {
            const float a = r->Positions()[size_t(r->Elements()[e].particle1)].y - lineY;
            const float b = r->Positions()[size_t(r->Elements()[e].particle2)].y - lineY;
            // The product is zero or negative when the element's ends lie on opposite sides of the
            // line or one lies on it. With several crossings the last is kept; with none, -1
            // remains and fails the check below.
            if (a * b <= 0) best = int(e);
        }
        crossing.push_back(best);
    }
    // Gives the blade half a second to cut both ropes.
    level.Frames(30);
    for (size_t i = 0; i < ropes.size(); ++i) {
        SCOPED_TRACE(i);
        std::vector<int> torn;
        for (size_t e = 0; e < ropes[i]->Elements().size(); ++e)
            if (ropes[i]->IsTornAfter(e)) torn.push_back(int(e));
        ASSERT_EQ(torn.size(), 1u);
        ASSERT_GE(crossing[i], 0);
        // Two elements of tolerance cover the distance the rope can move between the measurement
        // and the cut.
        EXPECT_LE(std::abs(torn[0] - crossing[i]), 2)
            << "torn at " << torn[0] << ", crossed at " << crossing[i];
    }
}
