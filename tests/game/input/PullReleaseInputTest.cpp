// The pull-release gesture on a level: the first press starts the level, taps, the dead zone, and the
// stopped state after the level ends.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/LevelSignals.h"
#include "game/PresentationSignals.h"
#include "game/input/PullReleaseInput.h"
#include "tests/game/combat/CombatHarness.h"

namespace {

using Engine::Vec2;

// The handlers write to the journal of the enclosing InputLevel through a pointer, so that signals
// and input events share one ordered list. Start positions are cut to whole pixels, while pulls
// keep the six decimals of std::to_string, hence entries like "pull 0.000000,1.000000".
struct Listener {
    std::vector<std::string>* journal;
    void Start(Vec2 p) {
        journal->push_back("start " + std::to_string(int(p.x)) + "," + std::to_string(int(p.y)));
    }
    void Pull(Vec2, Vec2 pull) {
        journal->push_back("pull " + std::to_string(pull.x) + "," + std::to_string(pull.y));
    }
    void Release(Vec2) { journal->push_back("release"); }
};

struct InputLevel : CombatTest::Level {
    std::vector<std::string> journal;
    // Takes the address of the journal declared just above, and the input's events are given the
    // listener's own address, so an InputLevel must stay where it was built.
    Listener listener{&journal};
    Tovik::PullReleaseInput* input = nullptr;
    InputLevel(const std::string& scene, const std::string& script) : CombatTest::Level(scene) {
        Script(script);
        input = runtime->Scenes()
                    .ContainerOf(runtime->Scenes().GetActiveScene())
                    ->Resolve<Tovik::PullReleaseInput>();
        input->PullStartEvent.Add(&listener, &Listener::Start);
        input->PullingEvent.Add(&listener, &Listener::Pull);
        input->ReleaseEvent.Add(&listener, &Listener::Release);
        Hub().Subscribe<Zelbo::LevelStartSignal>(
            this, [this](const Zelbo::LevelStartSignal&) { journal.push_back("level start"); });
        Hub().Subscribe<Zelbo::GameGestureSignal>(this, [this](const Zelbo::GameGestureSignal& s) {
            journal.push_back(s.GestureType == Zelbo::GestureType::Cursor ? "cursor" : "none");
        });
    }
    // The two hub handlers capture this, so they are removed before the journal they write to is
    // destroyed.
    ~InputLevel() { Hub().UnsubscribeOwner(this); }
};

}  // namespace

TEST(PullReleaseInput, TheFirstPressStartsTheLevelAndATapIsAPressAndARelease) {
    InputLevel level(
        "2",
        R"({"events": [{"at": 2, "pointer": "down", "x": 100, "y": 200}, {"at": 6, "pointer": "up", "x": 100, "y": 200},
                                    {"at": 8, "pointer": "down", "x": 50, "y": 60}, {"at": 9, "pointer": "up", "x": 50, "y": 60}]})");
    level.Frames(12);
    // The second press adds no "level start", and each release is followed by the "none" gesture
    // signal.
    EXPECT_EQ(level.journal, (std::vector<std::string>{"level start", "start 100,200", "cursor", "release",
                                                       "none", "start 50,60", "cursor", "release", "none"}));
}

TEST(PullReleaseInput, PullsShorterThanTheDeadZoneAreNotReportedAndOneOfExactlyItIs) {
    // The levels' installer gives a dead zone of one pixel; level 1 starts on the first press.
    InputLevel level(
        "1",
        R"({"events": [{"at": 2, "pointer": "down", "x": 100, "y": 200}, {"at": 3, "pointer": "move", "x": 100.5, "y": 200},
                                    {"at": 5, "pointer": "move", "x": 100, "y": 199}, {"at": 7, "pointer": "up", "x": 100, "y": 199}]})");
    // Stops between the half-pixel move at 3 and the one-pixel move at 5, while the short pull is
    // still held.
    level.Frames(4);
    EXPECT_NEAR(level.input->MoveFactor().x, 0.5f, 1e-6) << "the short pull is held all the same";
    level.Frames(6);
    // The first "cursor" comes from the press. The half-pixel pull adds nothing on frames 3 and 4;
    // the one-pixel pull is reported on frames 5 and 6, each time with its own "cursor", until the
    // release at 7.
    EXPECT_EQ(level.journal,
              (std::vector<std::string>{"level start", "start 100,200", "cursor", "pull 0.000000,1.000000", "cursor",
                                        "pull 0.000000,1.000000", "cursor", "release", "none"}));
    EXPECT_EQ(level.input->MoveFactor(), Vec2(0, 0)) << "reset by the release";
}

TEST(PullReleaseInput, AfterTheLevelEndsPressesAndReleasesAreIgnored) {
    InputLevel level(
        "1",
        R"({"events": [{"at": 2, "pointer": "down", "x": 100, "y": 200}, {"at": 4, "pointer": "move", "x": 100, "y": 150},
                                    {"at": 8, "pointer": "up", "x": 100, "y": 150}, {"at": 10, "pointer": "down", "x": 10, "y": 10}]})");
    level.Frames(5);
    level.Hub().Fire(Zelbo::LevelFailSignal{});
    // Cleared after the signal, so that only what the release at 8 and the press at 10 add is
    // judged.
    level.journal.clear();
    level.Frames(8);
    EXPECT_TRUE(level.journal.empty());
    EXPECT_FALSE(level.input->CanTakeInput());
    // The end of the level stops the input but does not take back that the level was started.
    EXPECT_TRUE(level.input->LevelStarted());
}
