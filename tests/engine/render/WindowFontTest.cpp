// Window size parsing, the no-display error, and font measuring.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/render/Font.h"
#include "engine/render/Window.h"

using namespace Engine;

TEST(Window, ParsesSizes) {
    struct Case {
        const char* text;
        bool ok;
        // Compared only when ok is true; the zeros in the failing rows are fillers.
        int w, h;
    } cases[] = {{"540x960", true, 540, 960}, {"1X2", true, 1, 2},     {"540", false, 0, 0},
                 {"x960", false, 0, 0},       {"0x10", false, 0, 0},   {"-5x10", false, 0, 0},
                 {"10x10x", false, 0, 0},     {"abcxdef", false, 0, 0}};
    // The rows cover a capital X, a missing side, zero, a negative number, trailing text and
    // letters. The ASSERT on has_value also guards the dereference below it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto size = Window::ParseSize(c.text);
        ASSERT_EQ(size.has_value(), c.ok);
        if (c.ok) {
            EXPECT_EQ(*size, std::make_pair(c.w, c.h));
        }
    }
}

TEST(Window, WithoutDisplayAWindowFailsWithOneClearLine) {
    // The error can only be provoked on a machine with neither X11 nor Wayland.
    if (std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY")) GTEST_SKIP() << "a display is present";
    WindowOptions opts;
    try {
        Window w(opts);
        FAIL() << "a window opened without a display";
    } catch (const WindowError& e) {
        const std::string text = e.what();
        EXPECT_NE(text.find("No display"), std::string::npos) << text;
        EXPECT_NE(text.find("--offscreen"), std::string::npos) << text;
        // The message is meant to be printed as one line, so it may not contain a break.
        EXPECT_EQ(text.find('\n'), std::string::npos);
    }
}

TEST(Font, MeasuresLinesAndRefusesBadFiles) {
    const auto font = Font::Load(ZELBO_SOURCE_ASSETS "/fonts/DejaVuSans-Bold.ttf");
    const float w1 = font->Measure("MM", 32).x;
    EXPECT_GT(w1, 0);
    // Width grows in step with the pixel size: twice the size, twice the width.
    EXPECT_NEAR(font->Measure("MM", 64).x, 2 * w1, 0.01f);
    // A text is as wide as its widest line, so the shorter second line adds nothing.
    EXPECT_NEAR(font->Measure("MM\nM", 32).x, w1, 0.01f);
    // Each line break adds exactly one line height.
    EXPECT_NEAR(font->Measure("a\nb", 32).y - font->Measure("a", 32).y, font->LineHeight(32), 0.01f);
    EXPECT_GT(font->Measure("WW", 32).x, font->Measure("ii", 32).x);
    EXPECT_EQ(font->Measure("", 32).x, 0);
    UiDrawList ui;
    font->Draw(ui, "A B\xC3\xA9", {0, 0}, TextStyle{});  // spaces draw nothing; é comes from Latin-1
    // A, B and the two-byte é give three quads.
    EXPECT_EQ(ui.QuadCount(), 3u);
    // C3 A9 decodes to U+00E9. FF cannot occur in UTF-8 and becomes the replacement character
    // U+FFFD instead of ending the decoding.
    EXPECT_EQ(DecodeUtf8("\xC3\xA9\xFF"), (std::vector<char32_t>{0xE9, 0xFFFD}));

    // The limit fits "tap and pull" with one pixel to spare, so "to" moves down. The space at the
    // break is dropped and the existing line break stays.
    const std::string wrapped =
        font->Wrap("tap and pull to jump\nGO", 32, font->LineWidth("tap and pull", 32) + 1);
    EXPECT_EQ(wrapped, "tap and pull\nto jump\nGO");
    // A word wider than the limit is left whole.
    EXPECT_EQ(font->Wrap("unbreakable", 32, 5), "unbreakable");
    // Sizes that animate share a few atlases.
    EXPECT_EQ(font->AtlasFor(33), font->AtlasFor(47.5f));
    EXPECT_NE(font->AtlasFor(33), font->AtlasFor(20));

    EXPECT_THROW(Font::Load("/nonexistent/font.ttf"), std::runtime_error);
    try {
        // A text file stands in for a broken font; the error has to name it.
        Font::Load(ZELBO_SOURCE_ASSETS "/fonts/DejaVuSans-Bold.LICENSE.txt");
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("LICENSE"), std::string::npos);
    }
}
