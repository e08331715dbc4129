// The runner levels played through the binary with their committed scripts: the win runs from progress
// 0 to exactly 1 at the finish and credits each touched coin once; the fail ends in one LevelFailSignal.
#include <gtest/gtest.h>

#include <fstream>

#include "support/LevelRun.h"

namespace {

using nlohmann::json;

class RunnerLevel : public testing::TestWithParam<std::string> {};

json Events(const std::string& file) {
    std::ifstream in(file);
    return json::parse(in)["events"];
}

// Pass "-fail" as suffix to get the losing script: level "25" gives 25.json or 25-fail.json.
std::string Solution(const std::string& level, const char* suffix = "") {
    return std::string(ZELBO_SOURCE_ASSETS) + "/Solutions/" + level + suffix + ".json";
}

}  // namespace

TEST_P(RunnerLevel, TheWinRunsToExactlyOneAtTheFinishAndCreditsEachTouchedCoinOnce) {
    const std::string script = Solution(GetParam());
    // The 900 frames after the last scripted event give the runner time to reach the finish
    // without further input.
    const json r = LevelRun::Play(GetParam(), script, {.frames = LevelRun::LastFrame(Events(script)) + 900});
    // A failed run yields an empty object, and the lookups below need keys to exist, so the test
    // has to stop here.
    ASSERT_FALSE(r.empty());
    ASSERT_EQ(LevelRun::Fired(r, "LevelStartSignal").size(), 1u);
    const auto completes = LevelRun::Fired(r, "LevelCompleteSignal");
    ASSERT_EQ(completes.size(), 1u);
    const int start = LevelRun::Fired(r, "LevelStartSignal")[0]["frame"];
    const int end = completes[0]["frame"];

    // -1 means no progress was reported on that frame, so a missing signal on the start or finish
    // frame fails the checks below.
    float last = -1, atStart = -1, atEnd = -1;
    for (const json& s : LevelRun::Fired(r, "ProgressUpdateSignal")) {
        const int frame = s["frame"];
        const float p = s["Progress"];
        if (frame == start) atStart = p;
        if (frame == end) atEnd = p;
        // The start frame is left out because progress may drop to 0 there; from the next frame
        // on, each value is compared with the one before it.
        if (frame > start && frame <= end) {
            EXPECT_GE(p, last - 1e-4f) << "progress falls back at frame " << frame;
            EXPECT_LE(p, 1.0f) << "beyond the finish at frame " << frame;
        }
        // Updated outside the window too, so after the loop it holds the final report, which may
        // come after the finish.
        last = p;
    }
    EXPECT_FLOAT_EQ(atStart, 0.0f);
    EXPECT_EQ(atEnd, 1.0f) << "exactly 1 on the finish frame";
    EXPECT_EQ(last, 1.0f) << "the runner stays on the finish line";

    const size_t touched = LevelRun::Fired(r, "CurrencyAddPopupSignal").size();
    EXPECT_GE(touched, 20u);
    EXPECT_EQ(r["prefs"]["int"]["CURRENCYKEY"], touched) << "one coin each, from a balance of 0";
}

TEST_P(RunnerLevel, TheFailScriptRunsIntoTroubleAndFailsOnce) {
    const std::string script = Solution(GetParam(), "-fail");
    const json r = LevelRun::Play(GetParam(), script, {.frames = LevelRun::LastFrame(Events(script)) + 600});
    ASSERT_FALSE(r.empty());
    EXPECT_EQ(LevelRun::Fired(r, "LevelFailSignal").size(), 1u);
    EXPECT_TRUE(LevelRun::Fired(r, "LevelCompleteSignal").empty());
    // A run that touches no coin may store no balance at all, so the default 0 is compared with
    // zero popups.
    EXPECT_EQ(r["prefs"]["int"].value("CURRENCYKEY", 0), LevelRun::Fired(r, "CurrencyAddPopupSignal").size());
}

// The generator turns the parameter into a readable test name, "25" into L25.
INSTANTIATE_TEST_SUITE_P(Shipped, RunnerLevel, testing::Values("25", "26"),
                         [](const testing::TestParamInfo<std::string>& i) { return "L" + i.param; });
