#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/scene/Resources.h"

using namespace Engine;
namespace fs = std::filesystem;

namespace {
/// A folder tree in the temporary folder, and the working folder put back afterwards.
struct Folders {
    fs::path before = fs::current_path();
    fs::path top = fs::temp_directory_path() / ("zelbo-display-" + std::to_string(getpid()));
    Folders() { fs::create_directories(top / "Config"); }
    ~Folders() {
        fs::current_path(before);
        fs::remove_all(top);
    }
};
}  // namespace

TEST(Resources, DisplayNamesFollowTheWorkingFolder) {
    Folders f;
    const fs::path file = fs::canonical(f.top) / "Config" / "Game.json";
    fs::current_path(f.top);
    EXPECT_EQ(Resources::DisplayName(file), "Config/Game.json");
    EXPECT_EQ(Resources::DisplayName(file), "Config/Game.json");  // remembered
    fs::current_path(f.top / "Config");
    EXPECT_EQ(Resources::DisplayName(file), "Game.json");
    fs::current_path(fs::temp_directory_path());
    fs::create_directories(f.top / "Other");
    fs::current_path(f.top / "Other");
    EXPECT_EQ(Resources::DisplayName(file), file.string());  // not below the working folder: in full
}
