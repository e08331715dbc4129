/*
 * Checks what the game does with the level signals: a win moves the score into the stored coins,
 * and the log gets a line for a load, start, fail and win. The signals are raised through the
 * level's Sim_ methods on a fresh GameRun.
 */
#include <gtest/gtest.h>

#include <climits>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/GameFlowHarness.h"

using GameFlowTest::GameRun;

TEST(GameManager, AWinCreditsTheScoreToTheStoredCoinsOnce) {
    struct Case {
        int currency;
        int score;
        int expected;
    };
    // The last case would pass the range of int (INT_MAX - 1 + 5), so the sum must stop at INT_MAX
    // rather than wrap.
    for (const Case c : {Case{100, 7, 107}, Case{100, 0, 100}, Case{INT_MAX - 1, 5, INT_MAX}}) {
        GameRun run;
        ASSERT_TRUE(run.Start("2"));
        // A slowed time scale left from before must be back at 1 after the level's first frame.
        Engine::Time::SetTimeScale(0.05f);
        run.Frames(1);
        EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
        run.Storage().SetCurrency(c.currency);
        run.Level()->Sim_LevelStart();
        run.Level()->Sim_IncreaseScore(c.score);
        run.Level()->Sim_LevelComplete();
        EXPECT_EQ(run.Storage().Currency(), c.expected) << c.currency << " + " << c.score;
        // Going on resets the score in the old scene already, after the credit.
        run.Level()->Sim_LoadNextLevel();
        // No frame has run since the request, so the old scene is still the active one here.
        EXPECT_EQ(run.Storage().CurrentScore(), 0);
        EXPECT_EQ(run.Storage().Currency(), c.expected);
    }
}

TEST(GameManager, LogsEachLevelSignal) {
    Engine::LogCapture log;
    GameRun run;
    ASSERT_TRUE(run.Start("1"));
    run.Frames(1);
    run.Level()->Sim_LevelFail();
    run.Level()->Sim_LevelComplete();
    for (const char* line : {"GameManager: Level Loaded", "GameManager: Level Started",
                             "GameManager: Level Fail", "GameManager: Level Complete"})
        EXPECT_TRUE(log.Contains(line, Engine::LogLevel::Info)) << line;
}
