#pragma once
// One offscreen window and GL renderer shared by the tests of a process; tests skip when no GL
// context can be had. Set ZELBO_RENDER_DUMP to a folder to keep the images the tests look at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/GlRenderer.h"
#include "engine/render/Window.h"

namespace RenderTest {

struct GlContext {
    std::unique_ptr<Engine::Window> window;
    std::unique_ptr<Engine::GlRenderer> renderer;
    std::string error;         // no window: the tests skip
    std::string rendererError;  // a window but no renderer (a program does not build): the tests fail

    static GlContext& Get() {
        static GlContext ctx = [] {
            GlContext c;
            try {
                Engine::WindowOptions opts;
                opts.width = 180;
                opts.height = 320;
                opts.offscreen = true;
                c.window = std::make_unique<Engine::Window>(opts);
            } catch (const std::exception& e) {
                c.error = e.what();
                return c;
            }
            try {
                c.renderer = std::make_unique<Engine::GlRenderer>();
            } catch (const std::exception& e) {
                c.rendererError = e.what();
            }
            return c;
        }();
        return ctx;
    }

    /// Renders the list and reads the frame back.
    Engine::Image Draw(const Engine::FrameDrawList& list, const char* dumpName = nullptr) {
        renderer->Render(list, window->Width(), window->Height());
        Engine::Image img = window->ReadFrame();
        if (const char* dir = std::getenv("ZELBO_RENDER_DUMP"); dir && dumpName)
            img.SavePng(std::filesystem::path(dir) / (std::string(dumpName) + ".png"));
        return img;
    }
};

}  // namespace RenderTest

#define REQUIRE_GL()                                               \
    RenderTest::GlContext& gl = RenderTest::GlContext::Get();      \
    if (!gl.window) GTEST_SKIP() << "no GL context: " << gl.error; \
    if (!gl.renderer) FAIL() << "the renderer cannot start: " << gl.rendererError

/// Colour channels within a tolerance (0..1 units).
inline ::testing::AssertionResult ColorNear(const Engine::ColorRGBA& actual,
                                            const Engine::ColorRGBA& expected, float tolerance = 0.04f) {
    const bool ok = std::abs(actual.r - expected.r) <= tolerance &&
                    std::abs(actual.g - expected.g) <= tolerance &&
                    std::abs(actual.b - expected.b) <= tolerance;
    if (ok) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "got (" << actual.r << ", " << actual.g << ", " << actual.b << ") expected (" << expected.r
           << ", " << expected.g << ", " << expected.b << ")";
}

/// The pixel under a screen point (as RenderCamera::WorldToScreenPoint gives it).
inline Engine::ColorRGBA PixelAt(const Engine::Image& img, const Engine::Vec3& screenPoint) {
    return img.GetPixel(static_cast<int>(screenPoint.x), static_cast<int>(screenPoint.y));
}
