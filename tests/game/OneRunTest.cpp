// The whole cycle from the splash scene through levels 1, 2 and 3 (with a fail and a replay of level 3)
// to the first level past the authored ones, played by the scripted keys of one_run.json.
#include <gtest/gtest.h>

#include <cstdio>
#include <set>

#include "engine/input/ScriptedInput.h"
#include "engine/platform/FileIO.h"
#include "engine/platform/PreferenceStore.h"
#include "game/GameFlowHarness.h"
#include "support/AnalyticsRecords.h"
#include "support/TempDir.h"

using GameFlowTest::GameRun;
using GameFlowTest::kLevelSignals;

namespace {
const char* kScript = ZELBO_TEST_FIXTURES "/scripts/one_run.json";
constexpr int kFrames = 170;

/// The level signals of the run, one level after another; the level reached last is `last`.
std::vector<std::string> ExpectedLevelSignals(const std::string& last) {
    const std::vector<std::string> won = {"LevelLoadSignal", "LevelStartSignal", "LevelCompleteSignal",
                                          "LevelLoadNextSignal", "LevelLoadSignal"};
    std::vector<std::string> all;
    all.insert(all.end(), won.begin(), won.end());  // 1, auto start
    all.insert(all.end(), won.begin(), won.end());  // 2, started by its T key
    for (const char* s : {"LevelLoadSignal", "LevelStartSignal", "LevelFailSignal"})
        all.push_back(s);                           // 3, replayed by R
    all.insert(all.end(), won.begin(), won.end());  // 3 again
    all.push_back("LevelLoadSignal");
    if (last == "3") all.push_back("LevelStartSignal");  // scene 2 waits for its start
    return all;
}

struct Report {
    nlohmann::json json;
    int exitCode = -1;
};

Report RunBinary(const std::string& seed, const std::filesystem::path& dataDir = {},
                 const std::filesystem::path& assets = GameFlowTest::AutoStartAssets()) {
    TempDir temp;
    const std::filesystem::path data = dataDir.empty() ? temp.path : dataDir;
    const std::string cmd = std::string(ZELBO_BINARY) + " --headless --quiet --assets " + assets.string() +
                            " --scene Splash --input " + kScript + " --frames " + std::to_string(kFrames) +
                            " --data-dir " + data.string() + " --seed " + seed + " --report -";
    Report r;
    FILE* pipe = popen(cmd.c_str(), "r");
    if (!pipe) return r;
    std::string out;
    char buffer[4096];
    while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
    r.exitCode = pclose(pipe);
    r.json = nlohmann::json::parse(out, nullptr, false);
    return r;
}
}  // namespace

TEST(OneRun, StoredLevelRisesOncePerWinAndTheScoreIsCreditedAtEachWin) {
    GameRun run;
    run.input = std::make_unique<Engine::ScriptedInput>(Engine::LoadInputScript(kScript));
    ASSERT_TRUE(run.Start("Splash"));
    // Watched at the fires: the coins when a level is won, and again when the player goes on.
    std::vector<std::pair<int, int>> creditChecks;  // (coins before the win + score, coins after)
    int coinsBeforeWin = 0;
    std::vector<int> levelAtEachLevelLoad;
    const int watch = Engine::SignalHub::AddObserver([&](const Engine::TypeInfo& type, const void*) {
        auto& s = run.Storage();
        if (type.name == "LevelCompleteSignal") coinsBeforeWin = s.Currency() + s.CurrentScore();
        if (type.name == "LevelLoadNextSignal") creditChecks.emplace_back(coinsBeforeWin, s.Currency());
    });
    const auto& history = run.runtime->Scenes().History();
    size_t seen = 0;
    for (int i = 0; i < kFrames; ++i) {
        run.Frames(1);
        for (; seen < history.size(); ++seen)
            if (history[seen] != "UI" && history[seen] != "Splash")
                levelAtEachLevelLoad.push_back(run.Storage().CurrentLevel());
    }
    Engine::SignalHub::RemoveObserver(watch);

    EXPECT_EQ(levelAtEachLevelLoad, (std::vector<int>{1, 2, 3, 3, 4}));
    ASSERT_EQ(creditChecks.size(), 3u);
    for (const auto& [expected, actual] : creditChecks) EXPECT_EQ(actual, expected);
    EXPECT_EQ(run.Storage().Currency(), 2 + 1 + 3);
    EXPECT_EQ(run.Only(kLevelSignals), ExpectedLevelSignals(run.ActiveScene()));
}

TEST(OneRun, HeadlessRunnerReportsTheSignalOrderAndTheStoredProgress) {
    const Report r = RunBinary("7");
    ASSERT_EQ(r.exitCode, 0);
    ASSERT_TRUE(r.json.is_object());
    const auto scenes = r.json["scenes"].get<std::vector<std::string>>();
    ASSERT_EQ(scenes.size(), 11u);
    const std::vector<std::string> authored(scenes.begin(), scenes.begin() + 9);
    EXPECT_EQ(authored, (std::vector<std::string>{"Splash", "1", "UI", "2", "UI", "3", "UI", "3", "UI"}));
    const std::string last = scenes[9];
    EXPECT_TRUE(last == "2" || last == "3") << "past the last level only scenes 2 and 3 are served: " << last;

    std::vector<std::string> levelSignals;
    for (const auto& s : r.json["signals"]) {
        const std::string name = s["signal"];
        for (const auto& l : kLevelSignals)
            if (name == l) levelSignals.push_back(name);
    }
    EXPECT_EQ(levelSignals, ExpectedLevelSignals(last));

    // Level 1's first frame: load (score reset, coins shown), auto start, then the counters.
    const int firstFrame = r.json["signals"][0]["frame"];
    std::vector<std::string> firstFrameSignals;
    for (const auto& s : r.json["signals"])
        if (s["frame"] == firstFrame) firstFrameSignals.push_back(s["signal"]);
    EXPECT_EQ(firstFrameSignals,
              (std::vector<std::string>{"EntityUpdateSignal",  // the level's enemies counted when created
                                        "LevelLoadSignal", "ScoreUpdateSignal", "CurrencyUpdateSignal",
                                        "LevelStartSignal", "EntityUpdateSignal", "CurrencyUpdateSignal"}));

    const auto& prefs = r.json["prefs"]["int"];
    EXPECT_EQ(prefs["LEVELKEY"], 4);
    EXPECT_EQ(prefs["CURRENCYKEY"], 6);
    EXPECT_EQ(prefs["HIGHSCOREKEY"], 3);
    for (const auto& entry : r.json["log"]) EXPECT_NE(entry["level"], "error") << entry.dump();
}

TEST(OneRun, PastTheLastLevelTheSameSeedServesTheSameScenes) {
    // Each replay of the script ends on one random pick; several seeds cover both scenes of the range.
    std::set<std::string> served;
    for (const char* seed : {"1", "2", "3", "4", "5", "6"}) {
        const Report a = RunBinary(seed);
        const Report b = RunBinary(seed);
        ASSERT_EQ(a.exitCode, 0);
        EXPECT_EQ(a.json["scenes"], b.json["scenes"]) << "seed " << seed;
        const std::string last = a.json["scenes"][9];
        EXPECT_TRUE(last == "2" || last == "3") << last;
        served.insert(last);
    }
    EXPECT_EQ(served.size(), 2u);
}

TEST(OneRun, WithAnalyticsOnTheLevelsReachTheAnalyticsServicesThroughStartUp) {
    TempDir dir;
    std::filesystem::copy(GameFlowTest::AutoStartAssets(), dir.path / "assets", std::filesystem::copy_options::recursive);
    const auto configFile = dir.path / "assets/Config/GameConfig.json";
    auto config = nlohmann::json::parse(*Engine::ReadWholeFile(configFile));
    config["gameSettings"]["useAnalytics"] = true;
    ASSERT_TRUE(Engine::WriteFileAtomically(configFile, config.dump()));

    const Report on = RunBinary("7", dir.path / "data", dir.path / "assets");
    ASSERT_EQ(on.exitCode, 0);
    std::vector<std::string> progression;
    for (const auto& call : CallsNamed(ReadRecord(dir.path / "data", "gameanalytics"), "AddProgressionEvent"))
        progression.push_back(call["status"].get<std::string>() + " " +
                              call["progression02"].get<std::string>());
    std::vector<std::string> expected = {"Start 00001", "Complete 00001", "Start 00002", "Complete 00002",
                                         "Start 00003", "Fail 00003",     "Start 00003", "Complete 00003"};
    if (on.json["scenes"][9] == "3") expected.push_back("Start 00004");  // scene 2 waits for its start
    EXPECT_EQ(progression, expected);

    // The shipped configuration keeps analytics off: start-up still runs, the levels report nothing.
    TempDir off;
    ASSERT_EQ(RunBinary("7", off.path).exitCode, 0);
    EXPECT_TRUE(CallsNamed(ReadRecord(off.path, "gameanalytics"), "AddProgressionEvent").empty());
    EXPECT_FALSE(CallsNamed(ReadRecord(off.path, "gameanalytics"), "Initialize").empty());
}
