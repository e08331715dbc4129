// Every committed script in assets/Solutions/ replayed through the binary: LEVEL.json wins level LEVEL,
// LEVEL-fail.json fails it, each in one level load with one outcome.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "support/LevelRun.h"

namespace {

using nlohmann::json;

struct Solution {
    std::string file;   // path of the script
    std::string scene;  // the level it plays
    bool wins;          // LEVEL.json wins, LEVEL-fail.json fails
};

std::vector<Solution> Solutions() {
    std::vector<Solution> out;
    const std::filesystem::path dir = std::filesystem::path(ZELBO_SOURCE_ASSETS) / "Solutions";
    for (const auto& e : std::filesystem::directory_iterator(dir)) {
        if (e.path().extension() != ".json") continue;
        std::string stem = e.path().stem().string();
        const bool fails = stem.size() > 5 && stem.ends_with("-fail");
        if (fails) stem.resize(stem.size() - 5);
        out.push_back({e.path().string(), stem, !fails});
    }
    std::sort(out.begin(), out.end(), [](const Solution& a, const Solution& b) { return a.file < b.file; });
    return out;
}

std::string CaseName(const testing::TestParamInfo<Solution>& info) {
    std::string name = info.param.scene + (info.param.wins ? "_wins" : "_fails");
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return "L" + name;
}

class SolutionScript : public testing::TestWithParam<Solution> {};

}  // namespace

TEST_P(SolutionScript, EndsTheLevelAsItsNameSays) {
    const Solution& s = GetParam();
    std::ifstream in(s.file);
    const json events = json::parse(in)["events"];
    // Ten seconds after the last gesture is ample for any outcome it causes.
    const json r = LevelRun::Play(s.scene, s.file, {.frames = LevelRun::LastFrame(events) + 600});
    ASSERT_FALSE(r.empty());
    EXPECT_TRUE(LevelRun::Errors(r).empty()) << LevelRun::Errors(r).front();
    EXPECT_EQ(LevelRun::Fired(r, "LevelLoadSignal").size(), 1u);
    EXPECT_EQ(LevelRun::Fired(r, "LevelCompleteSignal").size(), s.wins ? 1u : 0u);
    EXPECT_EQ(LevelRun::Fired(r, "LevelFailSignal").size(), s.wins ? 0u : 1u);
}

INSTANTIATE_TEST_SUITE_P(Committed, SolutionScript, testing::ValuesIn(Solutions()), CaseName);
