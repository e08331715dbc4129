// The stickman-elimination levels: the committed scripts win and fail them with the right count and
// credit, the fail check follows the last move, and the level pieces (moves, deaths, the blade) hold
// their edge cases.
#include <gtest/gtest.h>

#include <fstream>

#include "combat/avatars/AvatarStateController.h"
#include "combat/avatars/AvatarsController.h"
#include "combat/elimination/Pusher.h"
#include "combat/elimination/SwipeMoves.h"
#include "engine/core/SceneObject.h"
#include "game/LevelSignals.h"
#include "mechanics/expandable/BladeSwing.h"
#include "mechanics/expandable/ExpandableBladeBehaviour.h"
#include "mechanics/expandable/ExpandableEntityBase.h"
#include "mechanics/expandable/ExpandableStackBehaviour.h"
#include "support/LevelRun.h"
#include "tests/game/combat/CombatHarness.h"

namespace {

using Engine::SwipeKind;
using nlohmann::json;
using Swipe = SwipeInputInstaller::SwipeGestureSignal;

// The scene names of the two levels (their build numbers).
const std::string kPusherLevel = "29";
const std::string kBladeLevel = "30";

std::string Solution(const std::string& name) {
    return std::string(ZELBO_SOURCE_ASSETS) + "/Solutions/" + name + ".json";
}

using LevelRun::Coins;

// Counts the pieces under the stack, which drops by one for each accepted move. The test lets two
// frames pass after a move before it counts again.
int Crates(CombatTest::Level& level) {
    return static_cast<int>(level.Find<Kestrow::ExpandableStackBehaviour>()
                                ->Object()
                                ->GetComponentsInChildren<Tovik_Expandable::ExpandableEntityBase>()
                                .size());
}

}  // namespace

TEST(EliminationLevels, EachWinScriptTakesTheWholeCrowdAndTheBladesBonusReachesTheCoins) {
    struct Case {
        std::string level;
        int crowd;
        int coins;
    } cases[] = {{kPusherLevel, 7, 7 * 10}, {kBladeLevel, 4, 4 * 10 + 7 * 10 /* a 7-piece blade */}};
    // The pusher level pays 7 * 10 = 70. The blade level pays 4 * 10 = 40 for the crowd and 7 * 10
    // = 70 for the blade's length, 110 together.
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + c.level);
        const json r = LevelRun::Play(c.level, Solution(c.level), {.frames = 700});
        ASSERT_FALSE(r.empty());
        // The message is evaluated only when the check fails, so front() is not reached on an
        // empty list.
        EXPECT_TRUE(LevelRun::Errors(r).empty()) << LevelRun::Errors(r).front();
        EXPECT_EQ(LevelRun::Fired(r, "LevelCompleteSignal").size(), 1u);
        EXPECT_TRUE(LevelRun::Fired(r, "LevelFailSignal").empty())
            << "the fail check is cancelled by the win";
        EXPECT_EQ(Coins(r), c.coins);
    }
}

TEST(EliminationLevels, TheFailCheckRunsFourSecondsAfterTheLastMove) {
    for (const std::string& level : {kPusherLevel, kBladeLevel}) {
        SCOPED_TRACE("level " + level);
        const json r = LevelRun::Play(level, Solution(level + "-fail"), {.frames = 800});
        ASSERT_FALSE(r.empty());
        const auto swipes = LevelRun::Fired(r, "SwipeInputInstaller.SwipeGestureSignal");
        const auto fails = LevelRun::Fired(r, "LevelFailSignal");
        ASSERT_FALSE(swipes.empty());
        ASSERT_EQ(fails.size(), 1u);
        // The delay is exactly 240 frames, counted from the last swipe in the journal. A check
        // started by an earlier swipe and not put off by the later ones would fire too soon.
        EXPECT_EQ(fails[0]["frame"].get<int>() - swipes.back()["frame"].get<int>(), 4 * 60);
        EXPECT_TRUE(LevelRun::Fired(r, "LevelCompleteSignal").empty());
        // Whatever part of the crowd was taken on the way earns nothing without a win.
        EXPECT_EQ(Coins(r), 0);
    }
}

TEST(SwipeMoves, OnlySwipesWhileTheMoverIsIdleAreMovesAndNoneAfterTheLast) {
    CombatTest::Level level(kPusherLevel);
    auto* moves = level.Find<Tovik_Elimination::SwipeMoves>();
    auto* pusher = level.Find<Tovik_Elimination::Pusher>();
    EXPECT_EQ(Crates(level), 5);
    level.Hub().Fire(Swipe{SwipeKind::Up});
    EXPECT_EQ(level.Count("LevelStartSignal"), 1) << "the first swipe starts the level";
    // Fired with no frame in between, while the first swipe's push is still running. It is ignored
    // outright and not queued, so only one of the five moves is gone.
    level.Hub().Fire(Swipe{SwipeKind::Down});
    EXPECT_EQ(moves->MovesLeft(), 4) << "the pusher was still out";
    level.Frames(2);
    EXPECT_EQ(Crates(level), 4);
    // Six swipes for the four moves that are left, each after a second's pause in which the pusher
    // returns. The last two find it idle but have no move to spend.
    for (int i = 0; i < 6; ++i) {
        level.Frames(60);
        level.Hub().Fire(Swipe{SwipeKind::Up});
    }
    EXPECT_EQ(moves->MovesLeft(), 0);
    // Read straight after the sixth swipe with no frame run, since an accepted swipe makes the
    // pusher busy at once.
    EXPECT_FALSE(pusher->Busy()) << "the swipes after the last move did nothing";
    level.Frames(2);
    EXPECT_EQ(Crates(level), 0);
    EXPECT_EQ(level.Count("LevelStartSignal"), 1);
}

TEST(AvatarDeathEvent, EachDeathCountsOnceAndNoneAfterTheLevelIsLost) {
    CombatTest::Level level(kPusherLevel);
    auto* avatars = level.Find<Tovik_Elimination::AvatarsController>();
    auto stickmen = level.FindAll<Tovik_Elimination::AvatarStateController>();
    ASSERT_EQ(stickmen.size(), 7u);
    stickmen[0]->SetAvatarState(Tovik_Elimination::AvatarStateController::State::Death);
    // The count is read after a few frames and not directly after the state change, here and again
    // below.
    level.Frames(3);
    EXPECT_EQ(avatars->Eliminated(), 1);
    level.Hub().Fire(Zelbo::LevelFailSignal{});
    // Goes through all seven, the one already dead included. If the deaths still counted, the
    // total would reach the whole crowd and the lost level would turn into a win.
    for (auto* s : stickmen) s->SetAvatarState(Tovik_Elimination::AvatarStateController::State::Death);
    level.Frames(3);
    EXPECT_EQ(avatars->Eliminated(), 1);
    EXPECT_EQ(level.Count("LevelCompleteSignal"), 0) << "a lost level is not won afterwards";
}

TEST(BladeLevel, PickupsMakeTheBladeLongerAndThePillarCutsItFromWhereItTouches) {
    // Swung left, the blade takes both pickups and wins at seven pieces before it meets the pillar at the
    // end of its turn; swung right it meets the pillar first and is cut short for good.
    struct Case {
        SwipeKind swing;
        int atWin;  // pieces when the level is won, -1 when it is not
        int after;  // pieces after the turn
    } cases[] = {{SwipeKind::DownLeft, 7, 4}, {SwipeKind::DownRight, -1, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(Engine::SwipeKindName(c.swing));
        CombatTest::Level level(kBladeLevel);
        auto* blade = level.Find<Kestrow::ExpandableBladeBehaviour>();
        // Both swings start from five pieces. To the left the two pickups bring seven, and the
        // pillar then takes three, which leaves four.
        EXPECT_EQ(blade->TotalEntities(), 5);
        int atWin = -1;
        // The length has to be caught at the moment of the win, because the pillar shortens the
        // blade later in the same turn. The address of atWin doubles as the owner key for
        // unsubscribing.
        level.Hub().Subscribe<Zelbo::LevelCompleteSignal>(
            &atWin, [&](const Zelbo::LevelCompleteSignal&) { atWin = blade->TotalEntities(); });
        level.Hub().Fire(Swipe{c.swing});
        level.Frames(120);
        // atWin is declared after the level and so is destroyed before it. Without this the hub
        // would still hold a handler that refers to a dead variable while the level is torn down.
        level.Hub().UnsubscribeOwner(&atWin);
        // Two seconds have passed, and the piece counts below are final only once the turn is
        // over.
        EXPECT_FALSE(level.Find<Kestrow::BladeSwing>()->Busy());
        EXPECT_EQ(atWin, c.atWin);
        EXPECT_EQ(blade->TotalEntities(), c.after);
        EXPECT_GE(blade->PiecesCut(), 1);
    }
}
