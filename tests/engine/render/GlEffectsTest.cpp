// Pixel checks of image effects, particles, UI quads, text and screenshots in an offscreen context.
#include <sys/wait.h>

#include <fstream>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Log.h"
#include "engine/platform/DebugPanel.h"
#include "engine/render/Font.h"
#include "engine/render/FrameCapture.h"
#include "engine/render/GuiLayer.h"
#include "engine/render/ParticleSimulation.h"
#include "engine/render/UiPainter.h"
#include "engine/scene/Resources.h"
#include "support/TempDir.h"
#include "tests/engine/render/GlTestContext.h"

using namespace Engine;

namespace {

// A camera that clears to one colour.
RenderCamera SolidCamera(ColorRGBA background) {
    RenderCamera cam;
    cam.clear = CameraClear::SolidColor;
    cam.backgroundColor = background;
    return cam;
}

// A solid-colour camera looking at an unlit coloured quad filling the middle of the screen.
struct EffectScene {
    FrameDrawList list;
    std::shared_ptr<Material> quad = Material::Create("Zelbo/Unlit");
    RenderCamera camera = SolidCamera(ColorRGBA::Black());
    explicit EffectScene(ColorRGBA colour) {
        quad->SetColor("_Color", colour);
        // The effect tests sample pixel (90, 160), the middle of a 180 by 320 image.
        camera.pixelWidth = 180;
        camera.pixelHeight = 320;
    }
    // Rebuilds the one list the scene owns and returns a reference to it, so a list from an
    // earlier call changes with the next; draw it before calling again. The effects are put on the
    // camera before it is added, so that the added camera carries them.
    FrameDrawList& With(std::vector<std::shared_ptr<const Material>> effects) {
        list.Clear();
        camera.imageEffects = std::move(effects);
        list.AddCamera(camera);
        list.AddMesh(*Mesh::Primitive(PrimitiveKind::Quad), *quad,
                     glm::translate(Mat4(1), Vec3(0, 2, 0)) * glm::scale(Mat4(1), Vec3(3)));
        return list;
    }
};

// Sets a single property and leaves the others at the shader's defaults. The expected colours
// below rely on those defaults being neutral: brightness 0.5 alone must turn 0.8 into 0.4 without
// touching saturation or contrast.
std::shared_ptr<const Material> Effect(const char* shader, const char* property, float value) {
    auto m = Material::Create(shader);
    m->SetFloat(property, value);
    return m;
}

}  // namespace

TEST(GlImageEffects, EachEffectChangesTheCameraImageAsItsParameterSays) {
    REQUIRE_GL();
    EffectScene s({0.8f, 0.2f, 0.2f, 1});
    // For this colour the sum is 0.2392 + 0.1174 + 0.0228 = 0.3794. The saturation case uses other
    // weights and comes to 0.3275; the gap of about 0.05 is wider than the 0.02 tolerance, so
    // mixing up the two sets of weights would fail.
    const float lum = 0.299f * 0.8f + 0.587f * 0.2f + 0.114f * 0.2f;
    // Full luminosity gives grey and zero leaves the image alone, while zero contrast pulls all
    // channels to 0.5. In the chained case halving and greying give 0.19 in either order, so it
    // shows that both effects run, not which comes first.
    struct Case {
        const char* name;
        std::vector<std::shared_ptr<const Material>> effects;
        ColorRGBA centre;
    } cases[] = {
        {"none", {}, {0.8f, 0.2f, 0.2f, 1}},
        {"luminosity_full", {Effect("Hidden/LuminosityGrey", "_Luminosity", 1)}, {lum, lum, lum, 1}},
        {"luminosity_zero", {Effect("Hidden/LuminosityGrey", "_Luminosity", 0)}, {0.8f, 0.2f, 0.2f, 1}},
        {"brightness_half",
         {Effect("Hidden/BrightnessSaturationContrast", "_Brightness", 0.5f)},
         {0.4f, 0.1f, 0.1f, 1}},
        {"saturation_zero",
         {Effect("Hidden/BrightnessSaturationContrast", "_Saturation", 0)},
         {0.2125f * 0.8f + 0.7154f * 0.2f + 0.0721f * 0.2f, 0.2125f * 0.8f + 0.7154f * 0.2f + 0.0721f * 0.2f,
          0.2125f * 0.8f + 0.7154f * 0.2f + 0.0721f * 0.2f, 1}},
        {"contrast_zero",
         {Effect("Hidden/BrightnessSaturationContrast", "_Contrast", 0)},
         {0.5f, 0.5f, 0.5f, 1}},
        {"chained",
         {Effect("Hidden/BrightnessSaturationContrast", "_Brightness", 0.5f),
          Effect("Hidden/LuminosityGrey", "_Luminosity", 1)},
         {lum * 0.5f, lum * 0.5f, lum * 0.5f, 1}},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The joined name is a temporary that lives until this statement ends, so its pointer is
        // good only during the Draw call.
        const Image img = gl.Draw(s.With(c.effects), (std::string("effect_") + c.name).c_str());
        EXPECT_TRUE(ColorNear(img.GetPixel(90, 160), c.centre, 0.02f));
    }
}

TEST(GlImageEffects, DepthGreyGrowsWithDistanceAndUnsupportedShaderPassesImageThrough) {
    REQUIRE_GL();
    EffectScene s({0.8f, 0.2f, 0.2f, 1});
    s.camera.farClip = 40;
    const Image depth = gl.Draw(s.With({Effect("Hidden/DepthGrey", "_DepthPower", 1)}), "effect_depth");
    // The quad is 10 units away of 40: a quarter grey; the empty background is at the far plane: white.
    EXPECT_TRUE(ColorNear(depth.GetPixel(90, 160), {0.25f, 0.25f, 0.25f}, 0.02f));
    EXPECT_TRUE(ColorNear(depth.GetPixel(2, 2), {1, 1, 1}, 0.02f));

    // The last argument marks the shader as unsupported. It still names a real effect program, and
    // with brightness 0 that program would paint the quad black, so an unchanged red centre proves
    // that the effect was skipped.
    const Shader unsupported("Custom/Broken", ShaderProgram::EffectBSC, BlendMode::Opaque,
                             RenderQueue::Overlay, {}, false);
    auto broken = std::make_shared<Material>(unsupported);
    broken->SetFloat("_Brightness", 0);
    const Image through = gl.Draw(s.With({broken}), "effect_unsupported");
    EXPECT_TRUE(ColorNear(through.GetPixel(90, 160), {0.8f, 0.2f, 0.2f}, 0.02f));
}

TEST(GlParticles, AdditiveParticlesBrightenAndAlphaParticlesCover) {
    REQUIRE_GL();
    FrameDrawList list;
    RenderCamera cam = SolidCamera({0.2f, 0.2f, 0.2f, 1});
    list.AddCamera(cam);
    // Additive blending adds the tint to the background: 0.2 + 0.5 = 0.7 in red, with green and
    // blue left at 0.2. The alpha particle mixes half and half: 0.5 * 0.2 = 0.1 in red and green,
    // and 0.5 * 1 + 0.5 * 0.2 = 0.6 in blue. The white textures keep the default spot's soft
    // falloff out of these sums.
    auto additive = Material::Create("Zelbo/ParticlesAdditive");
    additive->SetTexture("_MainTex", Texture::White());
    additive->SetColor("_TintColor", {0.5f, 0, 0, 1});
    auto alpha = Material::Create("Zelbo/ParticlesAlpha");
    alpha->SetTexture("_MainTex", Texture::White());
    const ParticleQuad left[] = {{{-1.5f, 2, 0}, 2, 0, ColorRGBA::White()}};
    const ParticleQuad right[] = {{{1.5f, 2, 0}, 2, 0.5f, {0, 0, 1, 0.5f}}};
    list.AddParticles(*additive, left);
    list.AddParticles(*alpha, right);
    const Image img = gl.Draw(list, "particles");
    // WorldToScreenPoint works from the camera's own pixel size, so it must match the image before
    // the sample points are computed.
    cam.pixelWidth = 180;
    cam.pixelHeight = 320;
    const Vec3 ls = cam.WorldToScreenPoint({-1.5f, 2, 0}), rs = cam.WorldToScreenPoint({1.5f, 2, 0});
    EXPECT_TRUE(ColorNear(PixelAt(img, ls), {0.7f, 0.2f, 0.2f}));
    EXPECT_TRUE(ColorNear(PixelAt(img, rs), {0.1f, 0.1f, 0.6f}));
    // The two materials blend differently and cannot share a draw call.
    EXPECT_EQ(gl.renderer->Stats().drawCalls, 2);

    // The default particle look is a soft round spot: full in the middle, fading to nothing at the rim.
    FrameDrawList spots;
    spots.AddCamera(cam);
    // No texture is set here, which is what brings in the default spot.
    auto soft = Material::Create("Zelbo/ParticlesAlpha");
    const ParticleQuad one[] = {{{0, 2, 0}, 4, 0, {1, 1, 0, 1}}};
    spots.AddParticles(*soft, one);
    const Image spot = gl.Draw(spots, "particle_spot");
    // A particle of size 4 has a radius of 2. The point 1.9 out is almost at the rim and must show
    // the 0.2 background, while the one 1.0 out is half way and must lie strictly between
    // background and full yellow.
    const Vec3 c = cam.WorldToScreenPoint({0, 2, 0}), rim = cam.WorldToScreenPoint({1.9f, 2, 0});
    const Vec3 half = cam.WorldToScreenPoint({1.0f, 2, 0});
    EXPECT_TRUE(ColorNear(PixelAt(spot, c), {1, 1, 0}, 0.05f));
    EXPECT_TRUE(ColorNear(PixelAt(spot, rim), {0.2f, 0.2f, 0.2f}, 0.05f));
    const ColorRGBA mid = PixelAt(spot, half);
    EXPECT_GT(mid.r, 0.3f);
    EXPECT_LT(mid.r, 0.9f);
}

// Minified textures sample their smaller levels: a power-of-two checker (levels from the CPU) and an odd
// size (levels from the driver) both fade to their mean, and a level keeps left apart from right.
TEST(GlUi, MinifiedTexturesShowTheirSmallerLevels) {
    REQUIRE_GL();
    // Black and white texels alternate, so any even block averages 0.5. Drawn 4 pixels wide, the
    // 64-texel checker puts 16 by 16 texels under each pixel.
    const auto checker = [](int w, int h) {
        Image img(w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                img.SetPixel(x, y, (x + y) % 2 ? ColorRGBA::White() : ColorRGBA::Black());
        return std::make_shared<Texture>("Checker", std::move(img));
    };
    // Drawn 2 pixels wide, each pixel covers 8 of the 16 columns: the left one all red, the right
    // one all blue. A level one step too small would blend both into the same purple.
    Image halves(16, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            halves.SetPixel(x, y, x < 8 ? ColorRGBA{1, 0, 0, 1} : ColorRGBA{0, 0, 1, 1});
    FrameDrawList list;
    list.AddCamera(SolidCamera(ColorRGBA::Black()));
    list.Ui().AddRect({10, 10}, {14, 14}, ColorRGBA::White(), checker(64, 64));
    list.Ui().AddRect({20, 10}, {24, 14}, ColorRGBA::White(), checker(54, 42));
    list.Ui().AddRect({30, 10}, {32, 12}, ColorRGBA::White(), std::make_shared<Texture>("Halves", halves));
    const Image img = gl.Draw(list, "minified");
    EXPECT_TRUE(ColorNear(img.GetPixel(12, 12), {0.5f, 0.5f, 0.5f}, 0.03f));
    EXPECT_TRUE(ColorNear(img.GetPixel(22, 12), {0.5f, 0.5f, 0.5f}, 0.1f));
    EXPECT_TRUE(ColorNear(img.GetPixel(30, 10), {1, 0, 0}, 0.03f));
    EXPECT_TRUE(ColorNear(img.GetPixel(31, 10), {0, 0, 1}, 0.03f));
}

TEST(GlUi, RectsAndTextDrawOverTheSceneInPixels) {
    REQUIRE_GL();
    FrameDrawList list;
    RenderCamera cam = SolidCamera(ColorRGBA::Black());
    list.AddCamera(cam);
    list.Ui().AddRect({10, 10}, {50, 40}, {0, 1, 0, 1});
    list.Ui().AddRect({60, 10}, {100, 40}, {1, 1, 1, 0.5f});
    const auto font = Font::Load(ZELBO_SOURCE_ASSETS "/fonts/DejaVuSans-Bold.ttf");
    TextStyle style;
    style.size = 40;
    style.color = {1, 1, 0, 1};
    // Centre and middle alignment make (90, 200) the middle of the text's box, which the symmetric
    // bounds check below depends on.
    style.align = TextAlign::Center;
    style.vertical = TextVerticalAlign::Middle;
    font->Draw(list.Ui(), "LEVEL 7", {90, 200}, style);
    const Image img = gl.Draw(list, "ui");
    EXPECT_TRUE(ColorNear(img.GetPixel(30, 25), {0, 1, 0}));
    EXPECT_TRUE(ColorNear(img.GetPixel(80, 25), {0.5f, 0.5f, 0.5f}, 0.03f));
    EXPECT_TRUE(ColorNear(img.GetPixel(5, 5), {0, 0, 0}));
    // The text's box, centred on (90, 200), holds yellow ink and nothing outside it does.
    const Vec2 size = font->Measure("LEVEL 7", 40);
    int inside = 0, outside = 0;
    for (int y = 0; y < img.Height(); ++y) {
        for (int x = 0; x < img.Width(); ++x) {
            const ColorRGBA c = img.GetPixel(x, y);
            // Counts only clearly yellow pixels. The green rectangle fails on red, the half-white
            // one on blue, and faint antialiased edges fall under the 0.5 limits.
            if (!(c.r > 0.5f && c.g > 0.5f && c.b < 0.2f)) continue;
            // One extra pixel on each side allows for rounding at the edge of the box.
            const bool in =
                std::abs(x - 90.0f) <= size.x * 0.5f + 1 && std::abs(y - 200.0f) <= size.y * 0.5f + 1;
            (in ? inside : outside)++;
        }
    }
    EXPECT_GT(inside, 200);
    EXPECT_EQ(outside, 0);
    EXPECT_EQ(gl.renderer->Stats().drawCalls, 2);  // plain rects, then the atlas
}

TEST(GlScreenshot, SavedFrameReadsBackWithTheSamePixels) {
    REQUIRE_GL();
    FrameDrawList list;
    RenderCamera cam = SolidCamera({0, 0, 1, 1});
    list.AddCamera(cam);
    list.Ui().AddRect({0, 0}, {20, 20}, {1, 0, 0, 1});  // bottom-left corner
    TempDir dir;
    const auto file = dir.path / "shot.png";
    FrameCapture capture(file.string(), 2);
    // The capture is set for frame 2, so of the four frames only that one reports a save.
    // AfterRender comes before Present because the back buffer's contents are undefined once it
    // has been swapped.
    for (int frame = 0; frame < 4; ++frame) {
        gl.renderer->Render(list, gl.window->Width(), gl.window->Height());
        EXPECT_EQ(capture.AfterRender(frame, *gl.window), frame == 2);
        gl.window->Present();
    }
    EXPECT_TRUE(capture.Done());
    // PNG stores its top row first, while pixel (0, 0) here is at the bottom left. A flip in only
    // one of saving and loading would move the red corner to the top and leave blue at (5, 5).
    const Image back = Image::LoadPng(file);
    ASSERT_EQ(back.Width(), gl.window->Width());
    ASSERT_EQ(back.Height(), gl.window->Height());
    EXPECT_TRUE(ColorNear(back.GetPixel(5, 5), {1, 0, 0}));
    EXPECT_TRUE(ColorNear(back.GetPixel(100, 100), {0, 0, 1}));
    { std::ofstream(dir.path / "blocker") << "a file, not a folder"; }
    // The parent is a regular file, so the image cannot be created there; the failure must surface
    // as an exception, not pass silently.
    EXPECT_THROW(back.SavePng(dir.path / "blocker" / "x.png"), std::runtime_error);
}

// The built-in programs also compile as GLSL ES 3.00, as phones need. Runs in a fresh process of its own
// so that the second context does not disturb the shared one.
TEST(GlShaders, EveryProgramCompilesUnderOpenGlEs3) {
    REQUIRE_GL();
    // The threadsafe style starts the test binary again for the child instead of carrying on from
    // a fork, which would inherit the parent's GL state without its driver threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The exit code carries the verdict to the parent: 0 when all went well, 1 for a program that
    // fails to compile or another error, 2 when no window could be made, 3 when the context is not
    // OpenGL ES. Only 0 and 2 pass.
    EXPECT_EXIT(
        {
            int code = 0;
            try {
                WindowOptions opts;
                opts.offscreen = true;
                opts.gles = true;
                opts.width = 64;
                opts.height = 64;
                Window es(opts);
                if (es.GlDescription().find("OpenGL ES") == std::string::npos) code = 3;
                GlRenderer renderer;
                renderer.CompileAllPrograms();
                FrameDrawList list;
                list.AddCamera(RenderCamera{});
                // Drawing one small frame shows that the programs also work in use, beyond
                // compiling.
                renderer.Render(list, 64, 64);
            } catch (const WindowError& e) {
                std::fprintf(stderr, "skip: %s\n", e.what());
                code = 2;
            } catch (const std::exception& e) {
                std::fprintf(stderr, "%s\n", e.what());
                code = 1;
            }
            std::fflush(stderr);
            std::_Exit(code);
        },
        // 2: this driver offers no GLES context at all, so there is nothing to check.
        [](int status) {
            // WIFEXITED must come first: a child killed by a signal has no exit code, and a crash
            // must not pass.
            return WIFEXITED(status) && (WEXITSTATUS(status) == 0 || WEXITSTATUS(status) == 2);
        },
        "");
}

TEST(GlGui, DebugPanelDrawsOverTheFrameWhenShown) {
    REQUIRE_GL();
    GuiLayer gui(*gl.window);
    FrameDrawList list;
    RenderCamera cam = SolidCamera({0, 1, 0, 1});
    list.AddCamera(cam);
    const int handle = DebugPanel::Add({"Render", {{"frame", [] { return std::string("1"); }}}, {}});
    // Draws the green frame, lays the panel over it and counts the pixels that are no longer
    // green. The frame is read back before any Present, while it is still in the back buffer.
    const auto panelPixels = [&] {
        gl.renderer->Render(list, gl.window->Width(), gl.window->Height());
        gui.Frame([] { DebugPanel::Draw(); });
        const Image img = gl.window->ReadFrame();
        // Saves a picture for looking at when the environment variable names a folder; the count
        // does not depend on it.
        if (const char* dir = std::getenv("ZELBO_RENDER_DUMP"); dir && DebugPanel::Visible())
            img.SavePng(std::filesystem::path(dir) / "debug_panel.png");
        int changed = 0;
        // Rows count from the bottom, so this is a block of 48 by 48 pixels set 12 in from the
        // top-left corner: 2304 pixels, of which more than 500 must change.
        for (int y = gl.window->Height() - 60; y < gl.window->Height() - 12; ++y)
            for (int x = 12; x < 60; ++x) changed += ColorNear(img.GetPixel(x, y), {0, 1, 0}, 0.1f) ? 0 : 1;
        return changed;
    };
    // Visibility is shared by the whole process, so the test starts by hiding a panel that was
    // left open.
    if (DebugPanel::Visible()) DebugPanel::Toggle();
    EXPECT_EQ(panelPixels(), 0);
    DebugPanel::Toggle();
    panelPixels();  // ImGui lays a new window out on its first frame
    EXPECT_GT(panelPixels(), 500) << "the panel covers the top-left corner";
    // Leaves the panel hidden and the set unregistered for the tests that follow.
    DebugPanel::Toggle();
    DebugPanel::Remove(handle);
}

TEST(GlUi, UiToolkitRenderListPaintsMeshesTextAndWorldShapes) {
    REQUIRE_GL();
    Engine::Resources::SetRoot(ZELBO_SOURCE_ASSETS);
    UIRenderList ui;
    const Vec2 corners[4] = {{10, 10}, {60, 10}, {60, 50}, {10, 50}};
    const Vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    ui.AddQuad("", corners, uvs, {1, 0, 0, 1});
    ui.AddQuad("Sprites/Missing", corners, uvs, {0, 0, 1, 1});  // drawn plain, warned about once
    UIRenderList::TextRun run;
    run.text = "+1";
    run.size = 48;
    run.color = {1, 1, 1, 1};
    run.origin = {70, 200};
    ui.AddText(run);
    ui.AddWorldTriangle({-3, 4, 0}, {-1, 4, 0}, {-2, 6, 0}, {1, 1, 0, 1});

    FrameDrawList list;
    RenderCamera cam = SolidCamera(ColorRGBA::Black());
    cam.pixelWidth = 180;
    cam.pixelHeight = 320;
    list.AddCamera(cam);
    LogCapture log;
    UiPainter::Paint(ui, list);
    // Painting the same list again must not repeat the missing sprite's warning, so the count
    // stays at 1. The blue quad still ends on top, as each pass adds it after the red one.
    UiPainter::Paint(ui, list);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    const Image img = gl.Draw(list, "ui_toolkit");
    EXPECT_TRUE(ColorNear(img.GetPixel(35, 30), {0, 0, 1}));  // later quads cover earlier ones
    int ink = 0;
    // The rows start 5 below the baseline at y 200 and run up to 239, since glyphs rise from the
    // baseline; the columns start at the run's origin.
    for (int y = 195; y < 240; ++y)
        for (int x = 70; x < 130; ++x) ink += img.GetPixel(x, y).r > 0.8f ? 1 : 0;
    EXPECT_GT(ink, 100) << "the text run is drawn from its baseline origin";
    // The triangle narrows from y 4 to its tip at y 6. At y 4.6 it still spans x -2.7 to -1.3, so
    // this point is well inside.
    const Vec3 tri = cam.WorldToScreenPoint({-2, 4.6f, 0});
    EXPECT_TRUE(ColorNear(PixelAt(img, tri), {1, 1, 0}));

    // The metrics and the painter's font must agree on width, or text placed by the one would be
    // drawn wider or narrower by the other.
    TrueTypeFontMetrics metrics;
    EXPECT_FLOAT_EQ(metrics.LineWidth("+1", "", false, 48), UiPainter::FontFor("")->LineWidth("+1", 48));
}
