/*
 * Drives an animation state machine and its player by hand, one short frame at a time, and checks
 * which state is current and how far its clip has faded in. The machine reads parameters and
 * starts clips on the player, and the player then moves time on, so the update comes before the
 * advance in each frame. Clips that hold one fixed angle make a blend readable as a weight or a
 * single rotation. Faulty names and a faulty graph are checked through the captured log.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/AnimationStateMachine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

using namespace Engine;

namespace {
// One rotation key at time 0 keeps the pose constant, so a fully faded-in clip shows exactly z
// degrees.
std::shared_ptr<AnimationClip> Hold(float z, bool loop, float length = 1) {
    auto c = std::make_shared<AnimationClip>();
    c->length = length;
    c->loop = loop;
    c->tracks.push_back(BoneTrack{"", {{0, EulerDegrees(Vec3(0, 0, z))}}, {}});
    return c;
}

/// A camera-like object: Normal, Win and Lose states, Win and Lose parameters, and a Wave state that
/// returns to Normal when its single clip ends.
struct Camera {
    // Declaration order matters here: the next two members are initialised by adding components to
    // this object.
    SceneObject object{"Camera"};
    AnimationPlayer* player = object.AddComponent<AnimationPlayer>();
    AnimationStateMachine* machine = object.AddComponent<AnimationStateMachine>();
    std::shared_ptr<AnimationStateGraph> graph = std::make_shared<AnimationStateGraph>();
    Camera() {
        graph->defaultState = "Normal";
        graph->states = {{"Normal", Hold(0, true), 1},
                         {"Win", Hold(30, true), 1},
                         {"Lose", Hold(-30, true), 1},
                         {"Wave", Hold(10, false, 0.5f), 1}};
        graph->parameters = {{"Win", false}, {"Lose", false}};
        graph->transitions = {
            {"Normal", "Win", {{"Win", true}}, 0.5f, false},
            {"Any", "Lose", {{"Lose", true}}, 0.2f, false},
            {"Wave", "Normal", {}, 0.1f, true},
        };
        machine->graph = graph;
        // No runtime drives this object, so the start phases are called by hand, after the graph
        // has been assigned.
        machine->Awake();
        machine->Start();
    }
    // The machine updates first, so a transition taken in this frame already receives dt of its
    // fade from the player.
    void Frame(float dt = 0.1f) {
        machine->Update();
        player->Advance(dt);
    }
    const AnimationClip* Clip(const char* state) {
        // The index is used unchecked, so the state name must exist in the graph.
        return graph->states[graph->StateIndex(state)].clip.get();
    }
};
}  // namespace

TEST(AnimationStateMachine, ParametersTakeTheirTransitionsWithCrossFades) {
    Camera c;
    EXPECT_EQ(c.machine->CurrentState(), "Normal");
    c.Frame();
    c.Frame();
    EXPECT_EQ(c.machine->CurrentState(), "Normal");
    c.machine->SetBool("Win", true);
    EXPECT_TRUE(c.machine->GetBool("Win"));
    c.Frame();
    EXPECT_EQ(c.machine->CurrentState(), "Win");
    EXPECT_NEAR(c.player->Weight(c.Clip("Win")), 0.2f, 1e-4);  // 0.1 s of a 0.5 s fade
    // Six frames make 0.6 s, past the 0.5 s fade, so the weight is compared with exactly 1.
    for (int i = 0; i < 5; ++i) c.Frame();
    EXPECT_EQ(c.player->Weight(c.Clip("Win")), 1.0f);
    EXPECT_NEAR(ToEulerDegrees(c.object.LocalRotation()).z, 30, 1e-3);

    // "Any" leaves every state; a transition never re-enters the state it is in.
    c.machine->SetBool("Lose", true);
    c.Frame();
    EXPECT_EQ(c.machine->CurrentState(), "Lose");
    // Lose stays true, so the "Any" transition still matches in the next frame. Taking it again
    // would restart the fade and the weight would not grow.
    const float weight = c.player->Weight(c.Clip("Lose"));
    c.Frame();
    EXPECT_GT(c.player->Weight(c.Clip("Lose")), weight);
}

TEST(AnimationStateMachine, PlayStartsAStateAtOnceAndAtEndTransitionsWaitForTheClip) {
    Camera c;
    c.Frame();
    c.machine->Play("Wave");
    EXPECT_EQ(c.player->Weight(c.Clip("Wave")), 1.0f);
    for (int i = 0; i < 4; ++i) c.Frame();  // 0.4 s of a 0.5 s clip
    EXPECT_EQ(c.machine->CurrentState(), "Wave");
    c.Frame();  // the clip ends in this frame's advance
    // The machine updates before the player advances, so it sees the end of the clip only one
    // frame later.
    c.Frame();
    EXPECT_EQ(c.machine->CurrentState(), "Normal");
    EXPECT_TRUE(c.player->IsPlaying(c.Clip("Normal")));
}

TEST(AnimationStateMachine, UnknownNamesAndBrokenGraphsAreReported) {
    LogCapture log;
    Camera c;
    c.machine->SetBool("Victory", true);
    c.machine->Play("Dance");
    EXPECT_TRUE(log.Contains("AnimationStateMachine on 'Camera': no parameter 'Victory'", LogLevel::Warning));
    EXPECT_TRUE(log.Contains("AnimationStateMachine on 'Camera': no state 'Dance'", LogLevel::Warning));
    EXPECT_EQ(c.machine->CurrentState(), "Normal");

    SceneObject o("Broken");
    o.AddComponent<AnimationPlayer>();
    auto* m = o.AddComponent<AnimationStateMachine>();
    // A copy, so that breaking a condition does not alter the graph the camera uses.
    m->graph = std::make_shared<AnimationStateGraph>(*c.graph);
    m->graph->transitions[0].conditions[0].parameter = "Won";
    m->Awake();
    EXPECT_TRUE(log.Contains("graph (unnamed): transition 0: no parameter 'Won'", LogLevel::Error));
    // After the graph was rejected, even a state name that exists leaves the machine without a
    // current state.
    m->Play("Normal");
    EXPECT_EQ(m->CurrentState(), "");
}
