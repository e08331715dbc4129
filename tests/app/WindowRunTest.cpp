// The runner's offscreen path: a scene rendered without a display and frame N saved as PNG.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "support/TempDir.h"
#include "tests/engine/render/GlTestContext.h"

TEST(WindowRun, OffscreenRunSavesTheRequestedFrame) {
    REQUIRE_GL();
    TempDir dir;
    const auto shot = dir.path / "frame.png";
    const std::string cmd = std::string(ZELBO_BINARY) + " --offscreen --quiet --window 180x320 --assets " +
                            ZELBO_TEST_FIXTURES "/render --scene Render --data-dir " + dir.path.string() +
                            " --screenshot " + shot.string() + " --at 4";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
    const Engine::Image img = Engine::Image::LoadPng(shot);
    ASSERT_EQ(img.Width(), 180);
    ASSERT_EQ(img.Height(), 320);
    EXPECT_TRUE(ColorNear(img.GetPixel(90, 318), {0.2f, 0.4f, 0.9f}, 0.05f));  // the scene's sky
    EXPECT_TRUE(ColorNear(img.GetPixel(45, 160), {1, 1, 1}));                  // the left quad

    const std::string bad = std::string(ZELBO_BINARY) + " --offscreen --quiet --window 10by10 --assets " +
                            ZELBO_TEST_FIXTURES "/render --scene Render --data-dir " + dir.path.string() +
                            " 2>/dev/null";
    EXPECT_NE(std::system(bad.c_str()), 0);
}
