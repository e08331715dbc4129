// zelbo verify: the replay check of every shipped level, a full search of three levels, and the
// non-zero exit that names a level it cannot win or check.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "support/LevelRun.h"
#include "support/RunZelbo.h"
#include "support/TempDir.h"

namespace {

const std::string kAssets = std::string("--assets '") + ZELBO_SOURCE_ASSETS + "'";

// Level 1 and two more levels that one jump wins (their committed script is a single pull): a search that
// stops at its first gesture, cheap enough for every test run.
std::vector<std::string> CheapLevels() {
    std::vector<std::string> out{"1"};
    for (const std::string& level : LevelRun::NumberedLevels(ZELBO_SOURCE_ASSETS)) {
        if (out.size() == 3) break;
        std::ifstream in(std::string(ZELBO_SOURCE_ASSETS) + "/Solutions/" + level + ".json");
        if (!in) continue;
        const auto events = nlohmann::json::parse(in, nullptr, false);
        if (level != "1" && !events.is_discarded() && events["events"].size() == 4) out.push_back(level);
    }
    return out;
}

}  // namespace

TEST(Verify, EveryShippedLevelHasAWinningScriptAndItsFailScriptFails) {
    TempDir dir;
    const ZelboRun r = RunZelbo("verify --check -j 2 " + kAssets, (dir.path / "err.txt").string());
    EXPECT_EQ(r.code, 0) << r.out << r.err;
    EXPECT_NE(r.out.find("1: 1.json wins"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("DOES NOT END AS NAMED"), std::string::npos) << r.out;
}

TEST(Verify, SearchFindsAWinForAFewLevelsWithTheirFigures) {
    TempDir dir;
    const auto levels = CheapLevels();
    ASSERT_EQ(levels.size(), 3u);
    std::string names;
    for (const auto& l : levels) names += " " + l;
    const ZelboRun r = RunZelbo("verify --no-write -j 2 " + kAssets + names, (dir.path / "err.txt").string());
    EXPECT_EQ(r.code, 0) << r.out << r.err;
    for (const auto& l : levels)
        EXPECT_NE(r.out.find(l + ": won in 1 gestures, "), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("forgiveness "), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("verified 3 levels with 2 workers"), std::string::npos) << r.out;
}

TEST(Verify, ALevelThatCannotBeWonOrCheckedIsNamedWithANonZeroExit) {
    TempDir dir;
    const std::string err = (dir.path / "err.txt").string();
    const ZelboRun missing = RunZelbo("verify --no-write -j 1 " + kAssets + " 99", err);
    EXPECT_EQ(missing.code, 1);
    EXPECT_NE(missing.out.find("99: NOT WON"), std::string::npos) << missing.out;
    EXPECT_NE(missing.err.find("no winning input found for level 99"), std::string::npos) << missing.err;
    const ZelboRun unscripted = RunZelbo("verify --check -j 1 " + kAssets + " Stress", err);
    EXPECT_EQ(unscripted.code, 1);
    EXPECT_NE(unscripted.err.find("Stress (no Stress.json)"), std::string::npos) << unscripted.err;
}

TEST(Verify, HeadlessAutoplayPlaysEveryCommittedSolutionAndSumsUp) {
    TempDir dir;
    const ZelboRun r = RunZelbo("--headless --autoplay " + kAssets, (dir.path / "err.txt").string());
    EXPECT_EQ(r.code, 0) << r.out << r.err;
    EXPECT_NE(r.out.find("level 1: won"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("levels won"), std::string::npos) << r.out;
}
