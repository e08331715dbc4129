#pragma once
// The runner with a picture: a window (or an offscreen surface) that the scene renderer draws into
// every frame, with an optional screenshot of frame N. The desktop loops its frames; the browser's main
// loop calls them one at a time.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/scene/Runtime.h"

namespace Zelbo::App {

struct WindowRunOptions {
    bool offscreen = false;   ///< No display needed; fixed real delta of 1/60 s like headless runs.
    bool fixedDelta = false;  ///< Fixed real delta of 1/60 s in the window too, so a script plays as found.
    std::string size = "540x960";
    int frames = -1;         ///< Stop after N frames; -1: until the window closes (offscreen: as headless).
    std::string screenshot;  ///< Save the frames `at` as PNG when set ("{frame}" in the name for several).
    std::vector<int> at;
    std::string scene = "0";
    std::string record;                ///< Write the input of the run to this script file when set.
    std::filesystem::path icon;        ///< The window's icon (PNG) when set.
    std::function<void()> afterFrame;  ///< Called after every frame when set.
    std::function<bool()> stopWhen;    ///< Ends the run early when it returns true after a frame.
    bool paced = false;                ///< The caller paces the frames (the browser's main loop): none waits.
    bool gles = false;                 ///< An OpenGL ES 3.0 context (WebGL 2 in the browser).
    bool fixedSize = false;  ///< The window keeps `size` in pixels on any screen (the browser's page
                             ///< scales its canvas to fit, so a pull is the same share of the screen).
    bool soundOnFirstPress = false;  ///< Open the sound device with the first press, not at the start (the
                                     ///< browser allows sound only after a gesture of the player).
};

/// One windowed run taken a frame at a time.
class WindowRun {
public:
    WindowRun(const WindowRunOptions& options, Engine::Runtime& runtime, Engine::InputSource* input,
              int lastScriptFrame);
    ~WindowRun();
    WindowRun(const WindowRun&) = delete;
    WindowRun& operator=(const WindowRun&) = delete;

    /// Opens the window and starts the runtime; the exit code, 0 when the frames may follow.
    int Begin();
    /// Runs one frame; false once the run is over (frame count, quit, stop condition).
    bool Frame();
    /// Shuts the runtime down and closes the window; the exit code of the run.
    int End();

private:
    struct Parts;
    void OpenSound();

    WindowRunOptions options_;
    Engine::Runtime& runtime_;
    Engine::InputSource* input_;
    int lastScriptFrame_;
    std::unique_ptr<Parts> parts_;
    int code_ = 0;
    int frames_ = -1;
    int frame_ = 0;
    bool soundOpened_ = false;
    std::uint64_t last_ = 0;
};

/// Runs the game into a window; `input` (scripted) replaces the live mouse and keys when given.
/// Returns the exit code: 0, or 1 after a one-line error (no display, failed screenshot, load errors).
int RunWindowed(const WindowRunOptions& options, Engine::Runtime& runtime, Engine::InputSource* input,
                int lastScriptFrame);

}  // namespace Zelbo::App
