// What `cmake --install` lays out: the game, its assets, the desktop entry, the icons and the licences; the
// installed game finds its assets from any folder and wins a level.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "support/TempDir.h"

namespace fs = std::filesystem;

TEST(Install, TheInstalledGameRunsFromAnyFolderWithItsAssetsIconsAndLicences) {
    TempDir dir;
    const fs::path prefix = dir.path / "usr";
    const fs::path buildDir = fs::path(ZELBO_BINARY).parent_path();
    const std::string install = std::string("'") + ZELBO_CMAKE + "' --install '" + buildDir.string() +
                                "' --prefix '" + prefix.string() + "' >/dev/null";
    ASSERT_EQ(std::system(install.c_str()), 0) << install;

    for (const char* file :
         {"bin/zelbo", "share/applications/zelbo.desktop", "share/doc/zelbo/copyright",
          "share/zelbo/assets/build.json", "share/zelbo/java/norvane-native.jar",
          "share/zelbo/assets/fonts/DejaVuSans-Bold.ttf",
          "share/zelbo/assets/fonts/DejaVuSans-Bold.LICENSE.txt", "share/icons/hicolor/16x16/apps/zelbo.png",
          "share/icons/hicolor/512x512/apps/zelbo.png"})
        EXPECT_TRUE(fs::exists(prefix / file)) << file;

    // From a folder that has nothing of the game, without --assets.
    const fs::path elsewhere = dir.path / "elsewhere";
    fs::create_directories(elsewhere);
    const fs::path script = prefix / "share/zelbo/assets/Solutions/1.json";
    const fs::path report = dir.path / "report.json";
    const std::string play = "cd '" + elsewhere.string() + "' && '" + (prefix / "bin/zelbo").string() +
                             "' --headless --quiet --scene 1 --input '" + script.string() + "' --data-dir '" +
                             (dir.path / "data").string() + "' --report '" + report.string() + "'";
    ASSERT_EQ(std::system(play.c_str()), 0) << play;
    const auto result = nlohmann::json::parse(std::ifstream(report));
    bool won = false;
    for (const auto& s : result["signals"]) won = won || s["signal"] == "LevelCompleteSignal";
    EXPECT_TRUE(won);
    EXPECT_TRUE(fs::is_empty(elsewhere));  // nothing written where it was started

    const fs::path version = dir.path / "version.txt";
    ASSERT_EQ(
        std::system(
            ("'" + (prefix / "bin/zelbo").string() + "' --version > '" + version.string() + "'").c_str()),
        0);
    std::string line;
    std::getline(std::ifstream(version), line);
    EXPECT_EQ(line.rfind("zelbo 1.", 0), 0u) << line;
    EXPECT_NE(line.find("(commit "), std::string::npos) << line;
}
