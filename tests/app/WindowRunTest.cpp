// The runner's offscreen path: a scene rendered without a display and frame N saved as PNG.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/TempDir.h"
#include "tests/engine/render/GlTestContext.h"

// Runs the built binary through the shell and judges it from outside, by its exit status and by
// the pixels of the PNG it leaves in the temporary directory.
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
    // Column 90 is the middle of the 180 pixel width and row 318 is one short of the last row,
    // 319. The wider tolerance of 0.05 applies to the sky only.
    EXPECT_TRUE(ColorNear(img.GetPixel(90, 318), {0.2f, 0.4f, 0.9f}, 0.05f));  // the scene's sky
    EXPECT_TRUE(ColorNear(img.GetPixel(45, 160), {1, 1, 1}));                  // the left quad

    const std::string bad = std::string(ZELBO_BINARY) + " --offscreen --quiet --window 10by10 --assets " +
                            ZELBO_TEST_FIXTURES "/render --scene Render --data-dir " + dir.path.string() +
                            " 2>/dev/null";
    // Only a non-zero status is asked for here; the complaint about the size goes to /dev/null to
    // keep the test output readable.
    EXPECT_NE(std::system(bad.c_str()), 0);
}

TEST(WindowRun, SeveralFramesGoToOneFileEachAndBadFrameListsAreRefused) {
    REQUIRE_GL();
    TempDir dir;
    const std::string run = std::string(ZELBO_BINARY) + " --offscreen --quiet --window 90x160 --assets " +
                            ZELBO_TEST_FIXTURES "/render --scene Render --data-dir " + dir.path.string();
    // The single quotes keep the shell from touching the braces, so the program itself receives
    // {frame} and puts in the frame number padded to five digits.
    const std::string shots = (dir.path / "shot-{frame}.png").string();
    // The list reads first:last:step with the last frame included, so 2:6:2 gives frames 2, 4 and
    // 6.
    ASSERT_EQ(std::system((run + " --screenshot '" + shots + "' --at 2:6:2").c_str()), 0);
    for (const char* name : {"shot-00002.png", "shot-00004.png", "shot-00006.png"})
        EXPECT_EQ(Engine::Image::LoadPng(dir.path / name).Width(), 90) << name;
    EXPECT_FALSE(std::filesystem::exists(dir.path / "shot-00003.png"));

    // Refused in turn: frames in falling order, a range without a step, two frames aimed at one
    // file name without {frame}, and frames with no screenshot to save. WEXITSTATUS takes the exit
    // code out of the wait status that system returns.
    for (const std::string& bad :
         {" --screenshot '" + shots + "' --at 6,4", " --screenshot '" + shots + "' --at 1:9",
          " --screenshot '" + (dir.path / "one.png").string() + "' --at 1,2", std::string(" --at 3")})
        EXPECT_EQ(WEXITSTATUS(std::system((run + bad + " 2>/dev/null").c_str())), 2) << bad;
}
