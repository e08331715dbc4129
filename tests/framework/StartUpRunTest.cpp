// Start-up through the game executable: fresh data folder, three runs.
#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/platform/FileIO.h"
#include "support/AnalyticsRecords.h"
#include "support/RunZelbo.h"
#include "support/TempDir.h"

using nlohmann::json;

namespace {
// An assets folder whose first scene carries the start-up component, with the shipped analytics config.
void WriteAssets(const std::filesystem::path& assets) {
    std::filesystem::create_directories(assets / "Scenes");
    std::filesystem::create_directories(assets / "Config");
    // The real config is copied in while the scene stays minimal, so the run depends on the
    // shipped analytics settings but on no other game content.
    std::filesystem::copy_file(std::filesystem::path(ZELBO_SOURCE_ASSETS) / "Config" / "AnalyticsConfig.json",
                               assets / "Config" / "AnalyticsConfig.json");
    std::ofstream(assets / "build.json") << R"({"scenes": ["Splash"]})";
    std::ofstream(assets / "Scenes" / "Splash.json")
        << R"({"objects": [{"name": "GameInitializer", "components": [{"type": "GameInitializer"}]}]})";
}
}  // namespace

TEST(StartUpRun, SaveDataAfterOneAndThreeRuns) {
    TempDir dir;
    WriteAssets(dir.path / "assets");
    // The quotes keep paths with spaces in one piece. The data folder is the same for every run,
    // which is how the state carries over.
    const std::string args = "--headless --frames 10 --quiet --assets '" + (dir.path / "assets").string() +
                             "' --data-dir '" + (dir.path / "data").string() + "'";
    const std::string err = (dir.path / "err.txt").string();
    // The streamed part is evaluated only if the check fails, so a good start counts as exactly
    // one run. A second would already raise sessionNumber to 2.
    ASSERT_EQ(RunZelbo(args, err).code, 0) << RunZelbo(args, err).err;

    const json first = json::parse(Engine::ReadWholeFile(dir.path / "data" / "SaveData").value());
    ASSERT_TRUE(first.is_object());
    for (const auto& [key, value] : first.items()) EXPECT_TRUE(value.is_string()) << key;
    EXPECT_EQ(first.at("sessionNumber"), "1");
    // This is still the inner JSON text with its quotes; the id below is parsed a second time to
    // remove them.
    const std::string install = first.at("installDate");
    EXPECT_EQ(install.front(), '"');
    const std::string id = json::parse(first.at("customUserId").get<std::string>());
    EXPECT_EQ(id.size(), 64u);
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);

    ASSERT_EQ(RunZelbo(args, err).code, 0);
    ASSERT_EQ(RunZelbo(args, err).code, 0);
    const json third = json::parse(Engine::ReadWholeFile(dir.path / "data" / "SaveData").value());
    EXPECT_EQ(third.at("sessionNumber"), "3");
    // Comparing the stored texts shows that later runs leave the first install date untouched.
    EXPECT_EQ(third.at("installDate"), install);

    // The Facebook client finished its set-up a few frames into each run.
    const auto fb = ReadRecord(dir.path / "data", "facebook");
    // The record is in the data folder and grows across runs, so one activation per run adds up to
    // three.
    EXPECT_EQ(CallsNamed(fb, "ActivateApp").size(), 3u);
}
