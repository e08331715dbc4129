// The two swipe schemes: the drag-swipe's threshold, diagonal rule, pause and stop, and the forwarding
// of the gesture listeners' swipes.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "game/GameConfig.h"
#include "game/HapticsManager.h"
#include "game/LevelSignals.h"
#include "game/input/DragSwipeInput.h"
#include "game/input/SwipeInput.h"
#include "game/input/SwipeInputInstaller.h"
#include "tests/game/combat/CombatHarness.h"

namespace {

using Engine::SwipeKind;
using Engine::Vec2;
using Swipe = SwipeInputInstaller::SwipeGestureSignal;

// A level with the swipe signal declared, a journal of the swipes fired and the frames they came in
// (counted from the start of the latest script).
struct SwipeLevel : CombatTest::Level {
    std::vector<SwipeKind> swipes;
    std::vector<int> frames;
    // Script frame 0 of the latest Play as an absolute frame number; the subscriber subtracts it,
    // so journaled frames compare directly with the "at" values of the script.
    int base = 0;
    SwipeLevel() : CombatTest::Level("1") {
        Hub().DeclareSignal<Swipe>(true);
        Hub().Subscribe<Swipe>(this, [this](const Swipe& s) {
            swipes.push_back(s.SwipeDirection);
            frames.push_back(Engine::Time::FrameCount() - base);
        });
    }
    ~SwipeLevel() { Hub().UnsubscribeOwner(this); }
    /// Plays a script whose frames count from the next frame, for n frames; `tick` runs after each.
    void Play(const std::string& script, int n, const std::function<void()>& tick = {}) {
        // With a frame count of 10 the base is 11: an event at 3 is scripted for frame 14, and a
        // swipe fired in that frame is journaled as 3. Playing n frames covers the script frames 0
        // to n - 1.
        base = Engine::Time::FrameCount() + 1;
        nlohmann::json doc = nlohmann::json::parse(script);
        // Only the parsed copy is shifted, so the same script string can be played again later
        // from a new base.
        for (auto& e : doc["events"]) e["at"] = e["at"].get<int>() + base;
        Script(doc.dump());
        for (int i = 0; i < n; ++i) {
            Frames(1);
            // Runs after the frame, when that frame's pointer events have been played, and once
            // per frame so that no press or release is skipped.
            if (tick) tick();
        }
    }
};

// The drag-swipe input initialised, subscribed and ticked by hand, as the level's container would do it.
struct DragLevel : SwipeLevel {
    // Owned by the test and not by a container, so the constructor, the destructor and Play must
    // do the wiring, the unsubscribing and the ticking.
    Tovik::DragSwipeInput drag;
    DragLevel() {
        drag.Construct(&Hub(), runtime->Project().Resolve<Zelbo::HapticsManager>());
        drag.Initialize();
        Hub().Subscribe(Engine::TypeOf<Tovik::DragSwipeInput>(), &drag);
    }
    // Runs before drag is destroyed and before the base class goes, so the hub is left with no
    // pointer to a dead input.
    ~DragLevel() { Hub().Unsubscribe(Engine::TypeOf<Tovik::DragSwipeInput>(), &drag); }
    // Hides the base version so that the drag input is ticked with each frame; calling
    // SwipeLevel::Play directly would leave it without ticks.
    void Play(const std::string& script, int n) {
        SwipeLevel::Play(script, n, [this] { drag.Tick(); });
    }
};

// Press at frame 1, one jump to the target at 3, lift at upAt, which has to come after 3 to keep
// the events in order. If fewer frames are played than upAt, the finger stays down.
std::string Drag(Vec2 from, Vec2 to, int upAt = 20) {
    auto p = [](const char* kind, int at, Vec2 v) {
        return std::string(R"({"at": )") + std::to_string(at) + R"(, "pointer": ")" + kind + R"(", "x": )" +
               std::to_string(v.x) + R"(, "y": )" + std::to_string(v.y) + "}";
    };
    return R"({"events": [)" + p("down", 1, from) + ", " + p("move", 3, to) + ", " + p("up", upAt, to) + "]}";
}

}  // namespace

TEST(DragSwipeInput, ADragCountsOnlyOnceItIsMoreThanAHundredPixelsLong) {
    // The length is the straight-line distance and must exceed 100: (70, -71) is about 99.7 and
    // gives nothing, (-100, -1) is about 100.005 and fires. Exactly 100 is still too short.
    struct Case {
        Vec2 drag;
        std::vector<SwipeKind> fired;
    } cases[] = {
        {{100, 0}, {}},
        {{101, 0}, {SwipeKind::UpRight}},
        {{70, -71}, {}},
        {{-100, -1}, {SwipeKind::DownLeft}},
        {{0, -101}, {SwipeKind::UpRight}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.drag.x) + "," + std::to_string(c.drag.y));
        // A new level for each case, so that neither the journal nor the pause after a swipe
        // carries over into the next one.
        DragLevel level;
        level.Play(Drag({270, 400}, Vec2(270, 400) + c.drag), 25);
        EXPECT_EQ(level.swipes, c.fired);
    }
}

TEST(DragSwipeInput, OnlyTheFourDiagonalsComeOut) {
    // The signs of x and y pick the diagonal, however small the part: y of -0.01 is enough for
    // DownLeft. When either part is exactly zero the answer is UpRight, even for straight left or
    // straight down.
    struct Case {
        Vec2 dir;
        SwipeKind kind;
    } cases[] = {
        {{-1, -1}, SwipeKind::DownLeft},       {{-1, 0.1f}, SwipeKind::UpLeft},
        {{0.6f, -0.8f}, SwipeKind::DownRight}, {{1, 0}, SwipeKind::UpRight},
        {{0, 1}, SwipeKind::UpRight},          {{0, -1}, SwipeKind::UpRight},
        {{-1, 0}, SwipeKind::UpRight},         {{-1, -0.01f}, SwipeKind::DownLeft},
        {{0.7f, 0.7f}, SwipeKind::UpRight},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Tovik::DragSwipeInput::Direction(c.dir), c.kind) << c.dir.x << "," << c.dir.y;
}

TEST(DragSwipeInput, AHeldFingerSwipesOnceThenPausesHalfASecondAndGoesOnFromWhereItIsThen) {
    DragLevel level;
    // Down-left past the circle at frame 3, then on down-left for the rest of the hold.
    level.Play(R"({"events": [{"at": 1, "pointer": "down", "x": 400, "y": 500},
        {"at": 3, "pointer": "move", "x": 300, "y": 400}, {"at": 10, "pointer": "move", "x": 150, "y": 250},
        {"at": 20, "pointer": "move", "x": 100, "y": 200}, {"at": 40, "pointer": "move", "x": 60, "y": 160},
        {"at": 45, "pointer": "move", "x": 20, "y": 100}, {"at": 60, "pointer": "up", "x": 20, "y": 100}]})",
               70);
    // The first jump is about 141 px long and fires at once. The moves at 10 and 20 fall into the
    // pause. From the new anchor (100, 200), (60, 160) is about 57 px away and (20, 100) about 128
    // px, so only the move at 45 fires again. An anchor left at (300, 400) would have fired as
    // soon as the pause ended.
    ASSERT_EQ(level.swipes, (std::vector<SwipeKind>{SwipeKind::DownLeft, SwipeKind::DownLeft}));
    EXPECT_EQ(level.frames[0], 3);
    // The pause ends about 30 frames later, anchored at (100, 200); (60, 160) is still inside the circle.
    EXPECT_EQ(level.frames[1], 45);
}

TEST(DragSwipeInput, EveryPressAsksForASuccessPulseAlsoWithoutASwipe) {
    DragLevel level;
    level.runtime->Project().Resolve<Zelbo::GameConfig>()->gameSettings.haptics = true;
    Engine::LogCapture log;
    level.Play(
        R"({"events": [{"at": 1, "pointer": "down", "x": 100, "y": 100}, {"at": 2, "pointer": "up", "x": 100, "y": 100},
        {"at": 4, "pointer": "down", "x": 100, "y": 100}, {"at": 6, "pointer": "up", "x": 100, "y": 100}]})",
        8);
    int pulses = 0;
    // rfind with position 0 matches only at the start of the text, and the comparison adds 1 or 0
    // to the count.
    for (const auto& e : log.Entries()) pulses += e.text.rfind("Haptic Success", 0) == 0;
    EXPECT_EQ(pulses, 2);
    EXPECT_TRUE(level.swipes.empty()) << "a tap is not a swipe";
}

TEST(DragSwipeInput, AfterTheLevelEndsPressesAreIgnoredWhileARunningPauseStillRunsOut) {
    DragLevel level;
    // A drag of 170 px fires at frame 3, and after 8 frames the half-second pause is still running
    // when the level ends.
    level.Play(Drag({270, 400}, {100, 400}, 5), 8);
    ASSERT_EQ(level.swipes.size(), 1u);
    level.Hub().Fire(Zelbo::LevelCompleteSignal{});
    EXPECT_FALSE(level.drag.CanTakeInput());
    // This drag of 230 px would count if input were taken. The 60 frames outlast the pause of
    // about 30, and the finger is down until 50.
    level.Play(Drag({270, 400}, {500, 400}, 50), 60);
    EXPECT_EQ(level.swipes.size(), 1u);
    EXPECT_FALSE(level.drag.InputFrozen()) << "the pause ran out";
    level.Hub().Fire(Zelbo::LevelStartSignal{});
    // Ten frames are enough for the swipe at 3; the lift at 20 is not reached.
    level.Play(Drag({270, 400}, {500, 400}), 10);
    EXPECT_EQ(level.swipes.size(), 2u) << "taking input again after a start";
}

TEST(SwipeInput, ForwardsEachListenersSwipesWhileEnabled) {
    SwipeLevel level;
    Engine::SceneObject* o = level.runtime->Scenes().GetActiveScene()->CreateObject("Swipes");
    auto* left = o->AddComponent<Engine::UIGestureListener>();
    left->direction = SwipeKind::Left;
    auto* right = o->AddComponent<Engine::UIGestureListener>();
    right->direction = SwipeKind::Right;
    auto* swipe = o->AddComponent<Tovik::SwipeInput>();
    // Three gestures: 200 px right with a drift of 10, 200 px left with the whole way covered by
    // the lifting event, and 200 px along y, for which neither listener is set.
    const std::string script = R"({"events": [
        {"at": 1, "pointer": "down", "x": 300, "y": 400}, {"at": 3, "pointer": "move", "x": 500, "y": 410},
        {"at": 5, "pointer": "up", "x": 500, "y": 410}, {"at": 7, "pointer": "down", "x": 300, "y": 400},
        {"at": 9, "pointer": "up", "x": 100, "y": 380}, {"at": 11, "pointer": "down", "x": 300, "y": 400},
        {"at": 13, "pointer": "up", "x": 300, "y": 600}]})";
    level.Play(script, 15);
    EXPECT_EQ(level.swipes, (std::vector<SwipeKind>{SwipeKind::Right, SwipeKind::Left}))
        << "the upward swipe is no listener's";

    level.swipes.clear();
    swipe->SetEnabled(false);
    level.Play(script, 15);
    EXPECT_TRUE(level.swipes.empty());
    swipe->SetEnabled(true);
    level.Play(script, 15);
    // A second registration on enabling would forward each swipe twice and give four.
    EXPECT_EQ(level.swipes.size(), 2u) << "registered once after being enabled again";
}
