// The ragdoll tool's buttons over every body part below its root, active ones only.
#include <gtest/gtest.h>

#include "combat/RagdollSetter.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Inspector.h"
#include "support/Fixtures.h"

using namespace Engine;

namespace {

// Builds a chain of Hips, Spine and Head below the root that carries the tool, each part with a
// body and a box collider, plus an inactive Spare beside the chain.
struct Ragdoll {
    Fixture::Harness h;
    SceneObject* root = nullptr;
    Tovik::RagdollSetter* tool = nullptr;
    // Ordered Hips, Spine, Head with starting masses 4, 2 and 2. The scene owns the bodies, so
    // these pointers must not be used once DeleteAll has taken effect.
    std::vector<Rigidbody*> bodies;
    Ragdoll() {
        h.runtime->Start("Probe");
        h.Frames(1);
        Scene& scene = *h.runtime->Scenes().GetActiveScene();
        root = scene.CreateObject("Ragdoll");
        tool = root->AddComponent<Tovik::RagdollSetter>();
        SceneObject* previous = root;
        for (const char* name : {"Hips", "Spine", "Head"}) {
            SceneObject* part = scene.CreateObject(name, previous);
            auto* body = part->AddComponent<Rigidbody>();
            // Wrapping the literal in std::string compares the text; two plain char pointers would
            // be compared by address.
            body->SetMass(name == std::string("Hips") ? 4.0f : 2.0f);
            part->AddComponent<BoxCollider>();
            // The part's own body is pushed only after this line, so back() is still the body of
            // the part above. Hips has none above it and gets no joint, which leaves three bodies
            // and two joints.
            if (previous != root) part->AddComponent<Joint>()->connectedBody = Ref<Rigidbody>(bodies.back());
            bodies.push_back(body);
            previous = part;
        }
        // An inactive part is not the tool's.
        SceneObject* off = scene.CreateObject("Spare", root);
        off->AddComponent<Rigidbody>()->SetMass(5);
        off->SetActive(false);
        h.Frames(1);
    }
};

}  // namespace

// Each factor multiplies the mass the body has at that moment, so the calls build on each other:
// Hips goes from 4 to 8, back to 4, then to 1 and finally to 2.
TEST(RagdollSetter, ChangeMassesScalesEveryActiveBodyAndSaysByWhatFactor) {
    Ragdoll r;
    LogCapture log;
    r.tool->ChangeMasses(2);
    EXPECT_FLOAT_EQ(r.bodies[0]->Mass(), 8);
    EXPECT_FLOAT_EQ(r.bodies[1]->Mass(), 4);
    EXPECT_TRUE(log.Contains("Rigidbody Mass Updated By factor 2", LogLevel::Info));
    r.tool->ChangeMasses(0.5f);
    EXPECT_FLOAT_EQ(r.bodies[0]->Mass(), 4);
    EXPECT_FLOAT_EQ(r.bodies[2]->Mass(), 2);
    EXPECT_TRUE(log.Contains("Rigidbody Mass Updated By factor 0.5", LogLevel::Info));
    // Spare keeps its 5 through both calls because it is inactive.
    EXPECT_FLOAT_EQ(r.root->Find("Spare")->GetComponent<Rigidbody>()->Mass(), 5);

    // The inspector's button passes its own factor; by name the button uses its default (2).
    ASSERT_TRUE(Inspector::Press(TypeOf<Tovik::RagdollSetter>(), r.tool, "ChangeMasses", 0.25f));
    EXPECT_FLOAT_EQ(r.bodies[0]->Mass(), 1);
    // Invoke is given a delay of 0 and the frame after it lets the call run before the mass is
    // read: 1 times the default factor 2 is 2.
    r.tool->Invoke("ChangeMasses", 0);
    r.h.Frames(1);
    EXPECT_FLOAT_EQ(r.bodies[0]->Mass(), 2);
}

TEST(RagdollSetter, UpdatesApplyTheSettingsWithTheirLinesAndDeleteAllStripsThePhysics) {
    Ragdoll r;
    LogCapture log;
    r.tool->isTrigger = true;
    r.tool->drag = 0.7f;
    r.tool->enableProjection = true;
    r.tool->UpdateAll();
    for (Rigidbody* b : r.bodies) {
        EXPECT_FLOAT_EQ(b->Drag(), 0.7f);
        // The test has not set angularDrag at this point, so 0.3 is the tool's own default,
        // applied along with the drag set above.
        EXPECT_FLOAT_EQ(b->AngularDrag(), 0.3f);
        EXPECT_TRUE(b->Object()->GetComponent<BoxCollider>()->IsTrigger());
    }
    for (Joint* j : r.root->GetComponentsInChildren<Joint>()) {
        EXPECT_TRUE(j->enableProjection);
        // Preprocessing is not set by the test either; UpdateAll turns out joints with it off.
        EXPECT_FALSE(j->enablePreprocessing);
    }
    std::vector<std::string> lines;
    for (const auto& e : log.Entries()) lines.push_back(e.text);
    // Comparing the whole list fixes the order of the three updates and also fails on a repeated
    // or additional log line.
    EXPECT_EQ(lines,
              (std::vector<std::string>{"Rigidbody Updated!", "Colliders Updated!", "Joints Updated!"}));

    // Editing a field in the inspector runs the update it belongs to.
    log.Clear();
    // No update is called by hand here. The log was cleared first, so the line found below can
    // only come from this edit.
    ASSERT_TRUE(Inspector::SetField(TypeOf<Tovik::RagdollSetter>(), r.tool, "angularDrag", 0.9));
    EXPECT_FLOAT_EQ(r.bodies[1]->AngularDrag(), 0.9f);
    EXPECT_TRUE(log.ContainsText("Rigidbody Updated!"));

    r.tool->DeleteAll();
    // Components marked for destruction go at the end of a frame, so one frame has to pass before
    // the lookups can come back empty.
    r.h.Frames(1);
    EXPECT_TRUE(r.root->GetComponentsInChildren<Joint>().empty());
    EXPECT_TRUE(r.root->GetComponentsInChildren<BoxCollider>().empty());
    EXPECT_TRUE(r.root->GetComponentsInChildren<Rigidbody>().empty());
}
