// A won level through the whole analytics path: the game's bookkeeping, the facade, the event manager,
// the analytics manager and the four services' recording clients.
#include <gtest/gtest.h>

#include "game/GameFlowHarness.h"
#include "support/AnalyticsRecords.h"

// Expects two calls per service, one for the start and one for the win, each read back from the
// record its client left in the run's data folder.
TEST(AnalyticsEndToEnd, AWonLevelLeavesEachServiceItsCalls) {
    GameFlowTest::GameRun run;
    ASSERT_TRUE(run.Start("Splash"));
    // Set while the splash is still showing, so that the start of level 1 is reported as well.
    run.Config().gameSettings.useAnalytics = true;
    // Steps one frame at a time to stop right when level 1 becomes active; the limit of 300 turns
    // a stuck splash into a failed assertion.
    for (int i = 0; i < 300 && run.ActiveScene() != "1"; ++i) run.Frames(1);
    ASSERT_EQ(run.ActiveScene(), "1");
    run.Frames(5);
    run.Level()->Sim_LevelComplete();
    run.Frames(10);
    const auto ga = CallsNamed(ReadRecord(run.data.path, "gameanalytics"), "AddProgressionEvent");
    ASSERT_EQ(ga.size(), 2u);
    EXPECT_EQ(ga[0]["status"], "Start");
    EXPECT_EQ(ga[0]["progression02"], "00001");
    EXPECT_EQ(ga[1]["status"], "Complete");
    EXPECT_EQ(ga[1]["progression02"], "00001");

    const auto af = CallsNamed(ReadRecord(run.data.path, "appsflyer"), "SendEvent");
    ASSERT_EQ(af.size(), 2u);
    EXPECT_EQ(af[0]["eventName"], "match_start");
    EXPECT_EQ(af[1]["eventName"], "match_complete");
    EXPECT_EQ(af[1]["eventValues"]["reason"], "win");
    for (const auto& e : af)
        for (const auto& [key, value] : e["eventValues"].items()) EXPECT_TRUE(value.is_string()) << key;

    const auto fb = CallsNamed(ReadRecord(run.data.path, "facebook"), "LogAppEvent");
    ASSERT_EQ(fb.size(), 2u);
    EXPECT_EQ(fb[0]["logEvent"], "match_start");
    EXPECT_EQ(fb[1]["logEvent"], "match_complete");
    // Looks at the first parameter only; others may follow it.
    for (const auto& e : fb) EXPECT_EQ(e["parameters"].begin().key(), "custom_user_id");
}
