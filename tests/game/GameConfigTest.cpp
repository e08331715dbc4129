/*
 * Follows the configuration record from its in-memory defaults, through the level count derived
 * from scene names, to the command-line tool that writes that count back and the installer that
 * cannot start without the record. The file-based tests build a throwaway assets tree with Write,
 * run the tool or a runtime over it, and then check the raw text, the parsed record or the log.
 * Only the shipped-record test loads from the source assets, through the static resource
 * functions.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/platform/FileIO.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Runtime.h"
#include "game/GameConfig.h"
#include "game/TotalLevelsTool.h"
#include "support/LevelRun.h"
#include "support/TempDir.h"

using Zelbo::GameConfig;
using Zelbo::GameSettings;

// Flags with the same default share one expectation, so a failure points at the group, not at the
// single field.
TEST(GameConfig, ANewRecordHasTheDefaults) {
    const GameConfig c;
    const auto& g = c.gameSettings;
    EXPECT_TRUE(g.videoTest && g.useGems);
    EXPECT_FALSE(g.useAnalytics || g.haptics || g.loadLevelsAutomatically);
    EXPECT_EQ(g.totalLevels, 0);
    EXPECT_EQ(g.repeatFrom, 0);
    const auto& v = c.visualSettings;
    EXPECT_TRUE(v.loadUI && v.showPopup && v.showCurrencyPopup && v.showMessage && v.showGestures);
    EXPECT_FALSE(v.showLoadingUI || v.postProcess || v.grayScale || v.colorShifter || v.showCurrencyUiInGame);
    EXPECT_EQ(v.brightness, 1.0f);
    EXPECT_EQ(v.saturation, 1.0f);
    EXPECT_EQ(v.contrast, 1.0f);
    EXPECT_EQ(v.showWinUIAfter, 0.0f);
    EXPECT_EQ(v.showLoseUIAfter, 2.0f);
    EXPECT_EQ(v.currencyPopupEase, Engine::Ease::Linear);
    EXPECT_EQ(v.currencyMoveTime, 1.0f);
    EXPECT_FALSE(c.playerVariables.reverseInput);
}

TEST(GameConfig, UpdateTotalLevelsTakesTheHighestNumberedSceneName) {
    struct Case {
        std::vector<std::string> scenes;
        int totalBefore;
        int totalAfter;
        bool automatic;
    };
    // The numbered names "0" to "12" are thirteen, yet the total must be 12: it is the highest
    // number, not the count of names. The two-digit names also show a comparison by value, since
    // as text "9" would beat "12".
    std::vector<std::string> thirteen;
    for (int i = 0; i <= 12; ++i) thirteen.push_back(std::to_string(i));
    thirteen.push_back("Main");
    // Without a numbered name the total stays as it was (7 stays 7, 4 stays 4) and automatic
    // loading goes off. In the last case "5a" is not read as 5, "+4" counts as 4 and "-9" does not
    // win, so 0 becomes 4.
    const std::vector<Case> cases = {
        {thirteen, 0, 12, true},
        {{"Splash", "Main", "UI"}, 7, 7, false},
        {{}, 4, 4, false},
        {{"Splash", "3", "1", "2", "Main"}, 0, 3, true},
        {{"Splash", "5a", "+4", "-9"}, 0, 4, true},
    };
    for (const Case& c : cases) {
        GameSettings s;
        s.totalLevels = c.totalBefore;
        // Starting from the opposite of the expected flag makes a case fail if the update leaves
        // the flag untouched.
        s.loadLevelsAutomatically = !c.automatic;
        s.UpdateTotalLevels(c.scenes);
        EXPECT_EQ(s.totalLevels, c.totalAfter) << ::testing::PrintToString(c.scenes);
        EXPECT_EQ(s.loadLevelsAutomatically, c.automatic) << ::testing::PrintToString(c.scenes);
    }
}

namespace {
// The stream is a temporary, so the text is flushed and the file closed when the statement ends,
// before a later step reads it.
void Write(const std::filesystem::path& p, const std::string& text) {
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p) << text;
}
}  // namespace

TEST(GameConfig, TheToolRewritesTheLevelCountAndKeepsTheOtherFields) {
    TempDir assets;
    Write(assets.path / "build.json", R"({"scenes": ["Splash", "1", "2", "3", "4", "Main", "UI"]})");
    Write(
        assets.path / "Config/GameConfig.json",
        R"({"type": "GameConfig", "gameSettings": {"totalLevels": 1, "repeatFrom": 2}, "visualSettings": {"showLoseUIAfter": 3}})");
    // The tool's error stream is merged into the pipe, so the failure message below can show what
    // it printed there.
    const std::string cmd =
        std::string(ZELBO_BINARY) + " --update-total-levels --assets " + assets.path.string() + " 2>&1";
    FILE* pipe = popen(cmd.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    char buffer[512];
    std::string output;
    while (fgets(buffer, sizeof buffer, pipe)) output += buffer;
    // The output is drained first; pclose then waits for the tool and returns its wait status,
    // where 0 means a normal exit with code 0.
    EXPECT_EQ(pclose(pipe), 0) << output;

    const std::string raw = *Engine::ReadWholeFile(assets.path / "Config/GameConfig.json");
    // Key order is checked on the raw text because the parsed object sorts its keys by name, which
    // would put "gameSettings" before "type" whatever the file says.
    EXPECT_LT(raw.find("\"type\""), raw.find("\"gameSettings\"")) << "the file keeps its key order";
    EXPECT_LT(raw.find("\"totalLevels\""), raw.find("\"repeatFrom\""));
    const auto doc = nlohmann::json::parse(raw);
    EXPECT_EQ(doc["gameSettings"]["totalLevels"], 4);
    EXPECT_EQ(doc["gameSettings"]["loadLevelsAutomatically"], true);
    EXPECT_EQ(doc["gameSettings"]["repeatFrom"], 2);
    EXPECT_EQ(doc["visualSettings"]["showLoseUIAfter"], 3);
    EXPECT_EQ(doc["type"], "GameConfig");
}

TEST(GameConfig, TheToolRefusesABrokenRecordAndLeavesItAlone) {
    TempDir assets;
    // The build list is sound and would give a count of 1, but the text in totalLevels must stop
    // the tool before it writes. The message has to name both the file and the field.
    const std::string broken = R"({"type": "GameConfig", "gameSettings": {"totalLevels": "three"}})";
    Write(assets.path / "build.json", R"({"scenes": ["Splash", "1"]})");
    Write(assets.path / "Config/GameConfig.json", broken);
    const auto result = Zelbo::UpdateTotalLevelsInFile(assets.path, "Config/GameConfig");
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.message.find("GameConfig.json"), std::string::npos) << result.message;
    EXPECT_NE(result.message.find("totalLevels"), std::string::npos) << result.message;
    EXPECT_EQ(*Engine::ReadWholeFile(assets.path / "Config/GameConfig.json"), broken);
}

// The halving is in whole numbers: with 5 levels repeatFrom must be 5 / 2 + 1 = 3, so levels 3 to
// 5 repeat.
TEST(GameConfig, TheShippedRecordLoadsAsAResource) {
    Engine::Resources::SetRoot(ZELBO_SOURCE_ASSETS);
    const auto config = Engine::Resources::Load<GameConfig>("Config/GameConfig");
    ASSERT_NE(config, nullptr);
    EXPECT_TRUE(config->gameSettings.loadLevelsAutomatically);
    // Kept equal to the numbered levels of the build list by --update-total-levels.
    EXPECT_EQ(config->gameSettings.totalLevels,
              static_cast<int>(LevelRun::NumberedLevels(ZELBO_SOURCE_ASSETS).size()));
    // Past the last level the later half of the levels repeats.
    EXPECT_EQ(config->gameSettings.repeatFrom, config->gameSettings.totalLevels / 2 + 1);
    // The resource functions are static, so the cached record would otherwise outlive this test in
    // the same process.
    Engine::Resources::ClearCache();
}

TEST(GameInstaller, AMissingConfigurationStopsTheStartWithTheRecordNamed) {
    TempDir assets;
    TempDir data;
    Write(assets.path / "build.json", R"({"scenes": ["Splash"]})");
    Write(assets.path / "Scenes/Splash.json", R"({"objects": []})");
    Write(assets.path / "project.json", R"({"installers": ["Installers/GameInstaller"]})");
    Write(assets.path / "Installers/GameInstaller.json", R"({"type": "GameInstaller"})");
    // Capturing starts before the runtime exists, so errors from its construction count as well as
    // those from Start.
    Engine::LogCapture log;
    Engine::RuntimeOptions o;
    o.assets = assets.path;
    o.dataDir = data.path;
    Engine::Runtime runtime(o);
    EXPECT_FALSE(runtime.Start("Splash"));
    // This has to be an ASSERT: back() on an empty list of entries is undefined behaviour.
    ASSERT_EQ(log.Count(Engine::LogLevel::Error), 1);
    const std::string& text = log.Entries().back().text;
    EXPECT_NE(text.find("GameInstaller.json"), std::string::npos) << text;
    EXPECT_NE(text.find("GameConfig is null"), std::string::npos) << text;
}
