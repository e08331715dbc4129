// An offscreen screenshot of a small showcase scene shows what it should where it should: a lit stickman
// on a floor, a particle burst and a text label (pixel colours in known regions, not a golden image).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/platform/FileIO.h"
#include "support/TempDir.h"
#include "tests/engine/render/GlTestContext.h"

namespace fs = std::filesystem;

namespace {

/// Pixels of a rectangle (x0, y0 from the bottom-left) that satisfy `match`.
int Count(const Engine::Image& img, int x0, int y0, int x1, int y1,
          const std::function<bool(const Engine::ColorRGBA&)>& match) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) n += match(img.GetPixel(x, y));
    return n;
}

}  // namespace

TEST(ShowcaseScreenshot, ShowsTheStickmanTheFloorTheBurstAndTheLabel) {
    REQUIRE_GL();
    TempDir dir;
    // The game's assets with the showcase scene added to the build.
    const fs::path assets = dir.path / "assets";
    fs::copy(ZELBO_SOURCE_ASSETS, assets, fs::copy_options::recursive);
    fs::copy_file(ZELBO_TEST_FIXTURES "/showcase/Showcase.json", assets / "Scenes" / "Showcase.json");
    fs::create_directories(assets / "Materials");
    fs::copy_file(ZELBO_TEST_FIXTURES "/showcase/Hero.json", assets / "Materials" / "Hero.json",
                  fs::copy_options::overwrite_existing);
    auto build = nlohmann::json::parse(*Engine::ReadWholeFile(assets / "build.json"));
    build["scenes"].push_back("Showcase");
    ASSERT_TRUE(Engine::WriteFileAtomically(assets / "build.json", build.dump()));

    const auto shot = dir.path / "shot.png";
    const std::string cmd = std::string("'") + ZELBO_BINARY + "' --offscreen --quiet --assets '" + assets.string() +
                            "' --scene Showcase --data-dir '" + (dir.path / "data").string() + "' --screenshot '" +
                            shot.string() + "' --at 12";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
    const Engine::Image img = Engine::Image::LoadPng(shot);
    ASSERT_EQ(img.Width(), 540);
    ASSERT_EQ(img.Height(), 960);

    auto red = [](const Engine::ColorRGBA& c) { return c.r > 0.6f && c.g < 0.3f && c.b < 0.3f; };
    auto green = [](const Engine::ColorRGBA& c) { return c.g > 0.6f && c.r < 0.45f && c.b < 0.45f; };
    auto dark = [](const Engine::ColorRGBA& c) { return c.r < 0.2f && c.g < 0.2f && c.b < 0.2f; };
    auto orange = [](const Engine::ColorRGBA& c) { return c.r > 0.85f && c.g > 0.4f && c.g < 0.9f && c.b < 0.3f; };
    auto white = [](const Engine::ColorRGBA& c) { return c.r > 0.95f && c.g > 0.95f && c.b > 0.95f; };
    auto sky = [](const Engine::ColorRGBA& c) { return c.b > 0.85f && c.r < 0.5f; };

    // The stickman's body and head (left of centre), lit red with a dark outline around them.
    EXPECT_GT(Count(img, 100, 280, 130, 340, red), 1200);
    EXPECT_GT(Count(img, 95, 385, 135, 425, red), 1000);
    EXPECT_GT(Count(img, 40, 250, 200, 450, dark), 200);
    // The floor across the bottom, the sky at the top.
    EXPECT_GT(Count(img, 0, 0, 540, 150, green), 540 * 150 * 9 / 10);
    EXPECT_GT(Count(img, 0, 700, 540, 800, sky), 540 * 100 * 9 / 10);
    // The burst right of centre, and nothing of it on the left.
    EXPECT_GT(Count(img, 300, 250, 540, 550, orange), 300);
    EXPECT_EQ(Count(img, 0, 500, 250, 900, orange), 0);
    // The label at the top centre.
    EXPECT_GT(Count(img, 120, 850, 420, 930, white), 1500);
    EXPECT_EQ(Count(img, 0, 850, 100, 930, white), 0);
}

TEST(ShowcaseScreenshot, TheSplashClipShowsItsTitleCardWhileItPlays) {
    REQUIRE_GL();
    TempDir dir;
    const auto shot = dir.path / "splash.png";
    const std::string cmd = std::string("'") + ZELBO_BINARY + "' --offscreen --quiet --data-dir '" +
                            (dir.path / "data").string() + "' --screenshot '" + shot.string() + "' --at 50";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
    const Engine::Image img = Engine::Image::LoadPng(shot);
    auto white = [](const Engine::ColorRGBA& c) { return c.r > 0.95f && c.g > 0.95f && c.b > 0.95f; };
    auto bluish = [](const Engine::ColorRGBA& c) { return c.b > 0.7f && c.r < 0.45f; };
    auto warm = [](const Engine::ColorRGBA& c) { return c.r > 0.8f && c.b < 0.5f; };
    EXPECT_GT(Count(img, 60, 480, 480, 580, white), 3000);  // "ZELBO" across the middle
    EXPECT_GT(Count(img, 0, 900, 540, 960, bluish), 540 * 60 * 9 / 10);
    EXPECT_GT(Count(img, 0, 0, 540, 60, warm), 540 * 60 * 9 / 10);
}
