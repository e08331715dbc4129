// Level 1's play area (x -6 to 6, bottom -1.5): leaving it while the level runs fails the level at once.
#include <gtest/gtest.h>

#include "combat/PlayerDash.h"
#include "engine/physics/Rigidbody.h"
#include "game/LevelSignals.h"
#include "tests/game/combat/CombatHarness.h"

using CombatTest::Level;
using Engine::Vec3;

TEST(PlayArea, LeavingItOffEitherSideOrBelowFailsARunningLevelAndAboveIsOpen) {
    struct Case {
        const char* what;
        Vec3 at;
        bool started;
        bool won;
        int fails;
    } cases[] = {
        {"off the left side", {-6.5f, 1, 0}, true, false, 1},
        {"off the right side", {6.5f, 1, 0}, true, false, 1},
        {"fallen below", {0, -2, 0}, true, false, 1},
        {"high above", {0, 25, 0}, true, false, 0},
        {"before the level starts", {-6.5f, 1, 0}, false, false, 0},
        {"after the win", {-6.5f, 1, 0}, true, true, 0},
    };
    // Each case builds its own level, so no start, win or fail carries over into the next count.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Level level("1");
        // The signals are fired by hand, start before win: the last case needs both to show that a
        // level already won no longer fails.
        if (c.started) level.Hub().Fire(Zelbo::LevelStartSignal{});
        if (c.won) level.Hub().Fire(Zelbo::LevelCompleteSignal{});
        auto* body = level.Find<Zelbo::PlayerDash>()->rigid.Get();
        // A kinematic body is not moved by gravity, so the hero stays where the case puts it for
        // all 30 frames; otherwise the one placed at height 25 would start to fall.
        body->SetKinematic(true);
        body->Teleport(c.at, body->Rotation());
        level.Frames(30);
        EXPECT_EQ(level.Count("LevelFailSignal"), c.fails) << "once, however long it stays out";
    }
}
