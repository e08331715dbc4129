#pragma once
// Turns the enabled render components (cameras, the light, mesh renderers, particle systems) and the
// scene's sky into a frame draw list, and draws it into the attached window once per frame. Headless
// runs attach nothing, so nothing is built or drawn.
//
// The runner:
//   Engine::Window window(options);            // throws Engine::WindowError with a one-line message
//   Engine::GlRenderer renderer;
//   Engine::SceneRenderer::Attach(&window, &renderer);
//   Engine::SceneRenderer::SetScreenshot(path, frame);   // optional: --screenshot FILE --at N
//   ... runtime.Frame(dt, input) renders and presents each frame ...
//   Engine::SceneRenderer::Detach();            // before the window goes
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/RuntimeModule.h"
#include "engine/render/FrameCapture.h"
#include "engine/render/FrameDrawList.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"

namespace Engine {

class SceneObject;

class SceneRenderer {
public:
    /// Draws into `window` with `renderer` from the next frame on (both must outlive the attachment).
    static void Attach(Window* window, Renderer* renderer);
    static void Detach();
    static bool Attached();
    /// Saves the image of each of `frames` (Time::FrameCount, from 0) as PNG: to `path`, or with more than
    /// one frame to `path` with "{frame}" replaced by the frame number (see FrameCapture).
    static void SetScreenshot(std::string path, std::vector<int> frames);
    static void SetScreenshot(std::string path, int frame) {
        SetScreenshot(std::move(path), std::vector<int>{frame});
    }
    /// True once every requested screenshot was written; a write failure is logged as an error.
    static bool ScreenshotTaken();

    /// Adds to the frame after the components (UI into frame.Ui(), drawn over the cameras; world shapes):
    /// called while a frame is built, with the screen size in pixels.
    using Overlay = std::function<void(FrameDrawList& frame, int width, int height)>;
    /// Overlays draw in rising `order` (then in the order added); returns a handle for RemoveOverlay.
    static int AddOverlay(int order, Overlay overlay);
    static void RemoveOverlay(int handle);

    /// Runs after the scene and UI are drawn and before the frame is captured and shown (the GUI layer).
    static void SetAfterDraw(std::function<void()> hook);

    /// Draws `object` and everything under it at `visualWorld` this frame instead of its world pose (a
    /// rigid body shown between its last two physics states in slow motion). Cleared after each frame.
    static void SetVisualPose(const SceneObject& object, const Mat4& visualWorld);
    static void ClearVisualPoses();

    /// Fills `list` with what the enabled components draw on a screen of `width` x `height`.
    static void BuildFrame(FrameDrawList& list, int width, int height);
    /// Builds and draws one frame into the attached window (captures and presents it). No-op detached.
    static void RenderFrame();
    /// Statistics of the last rendered frame.
    static FrameStats LastStats();
};

}  // namespace Engine
