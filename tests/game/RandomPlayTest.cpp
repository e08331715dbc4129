// Random play over every numbered level of the build list: seeded random gestures of every input scheme,
// 40 s of game time per seed, never crash a level, never end one level load in two outcomes, and never
// leave the hero out of view while the level runs: out of view, the level ends within half a second.
// Levels without an object named "Hero" skip the last check. Each level plays two seeds of its own, so
// the suite tries two new scripts per level added and no level repeats another's.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "support/LevelRun.h"
#include "support/RandomGestures.h"

namespace {

using nlohmann::json;

class RandomPlay : public testing::TestWithParam<std::string> {};

std::string LevelName(const testing::TestParamInfo<std::string>& level) {
    return "L" + level.param;
}

constexpr float kWidth = 540, kHeight = 960;  // the headless screen

bool InView(const json& sample) {
    const json& s = sample["screen"];
    if (s.is_null()) return true;
    const float x = s[0], y = s[1];
    return x >= 0 && x <= kWidth && y >= 0 && y <= kHeight;
}

/// For one level load (its signals): the frame of its outcome, or -1 while it runs to the end.
int OutcomeFrame(const std::vector<json>& load) {
    for (const json& s : load)
        if (s["signal"] == "LevelCompleteSignal" || s["signal"] == "LevelFailSignal") return s["frame"];
    return -1;
}

/// Checks that while each load runs the hero stays in view, or its level ends within half a second of
/// game time after it left.
void ExpectHeroInViewOrLevelEnded(const json& report) {
    const json& hero = report["traces"]["Hero"];
    std::map<int, const json*> byFrame;
    for (const json& s : hero) byFrame[s["frame"].get<int>()] = &s;
    const auto loads = LevelRun::ByLevelLoad(report);
    for (size_t i = 1; i < loads.size(); ++i) {
        const int from = loads[i].front()["frame"];
        const int to =
            i + 1 < loads.size() ? loads[i + 1].front()["frame"].get<int>() : report["frames"].get<int>();
        const int outcome = OutcomeFrame(loads[i]);
        const int end = outcome >= 0 ? outcome : to;
        for (int f = from; f < end; ++f) {
            const auto it = byFrame.find(f);
            if (it == byFrame.end() || InView(*it->second)) continue;
            ASSERT_GE(outcome, 0) << "the hero left the view at frame " << f << " and the level ran on";
            const double left = (*it->second)["gameTime"], ended = (*byFrame.at(outcome))["gameTime"];
            EXPECT_LE(ended - left, 0.5) << "the hero left the view at frame " << f;
            break;
        }
    }
}

}  // namespace

TEST_P(RandomPlay, SeededGesturesNeverCrashNorEndALoadTwiceNorLoseTheHero) {
    const std::string& level = GetParam();
    const auto levels = LevelRun::NumberedLevels(ZELBO_SOURCE_ASSETS);
    const auto index = static_cast<unsigned>(std::find(levels.begin(), levels.end(), level) - levels.begin());
    for (unsigned seed : {2 * index + 1, 2 * index + 2}) {
        SCOPED_TRACE("level " + level + ", seed " + std::to_string(seed));
        const RandomGestures::Script script = RandomGestures::Make(seed, 40.0);
        const json r = LevelRun::PlayEvents(level, script.events,
                                            {.frames = script.frames, .seed = seed, .traces = {"Hero"}});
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
        ExpectHeroInViewOrLevelEnded(r);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, RandomPlay,
                         testing::ValuesIn(LevelRun::NumberedLevels(ZELBO_SOURCE_ASSETS)), LevelName);
