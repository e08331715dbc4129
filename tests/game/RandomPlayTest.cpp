// Random play over every numbered level of the build list: seeded random gestures of every input scheme,
// 40 s of game time per seed, never crash a level and never end one level load in two outcomes.
#include <gtest/gtest.h>

#include "support/LevelRun.h"
#include "support/RandomGestures.h"

namespace {

using nlohmann::json;

class RandomPlay : public testing::TestWithParam<std::string> {};

std::string LevelName(const testing::TestParamInfo<std::string>& level) {
    return "L" + level.param;
}

}  // namespace

TEST_P(RandomPlay, SeededGesturesNeverCrashTheLevelNorEndOneLoadTwice) {
    const std::string& level = GetParam();
    for (unsigned seed : {1u, 2u, 3u, 4u, 5u}) {
        SCOPED_TRACE("level " + level + ", seed " + std::to_string(seed));
        const RandomGestures::Script script = RandomGestures::Make(seed, 40.0);
        const json r = LevelRun::PlayEvents(level, script.events, {.frames = script.frames, .seed = seed});
        ASSERT_FALSE(r.empty());
        EXPECT_GE(r["gameTime"].get<double>(), 40.0 - 1e-6);
        const auto errors = LevelRun::Errors(r);
        EXPECT_TRUE(errors.empty()) << errors.front();
        for (const auto& load : LevelRun::ByLevelLoad(r)) {
            int outcomes = 0;
            for (const json& s : load)
                outcomes += s["signal"] == "LevelCompleteSignal" || s["signal"] == "LevelFailSignal";
            EXPECT_LE(outcomes, 1) << "one level load ended " << outcomes << " times, the first at frame "
                                   << load.front()["frame"];
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, RandomPlay,
                         testing::ValuesIn(LevelRun::NumberedLevels(ZELBO_SOURCE_ASSETS)), LevelName);
