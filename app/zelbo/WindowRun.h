#pragma once
// The runner with a picture: a window (or an offscreen surface) that the scene renderer draws into
// every frame, with an optional screenshot of frame N.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/scene/Runtime.h"

namespace Zelbo::App {

struct WindowRunOptions {
    bool offscreen = false;  ///< No display needed; fixed real delta of 1/60 s like headless runs.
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
};

/// Runs the game into a window; `input` (scripted) replaces the live mouse and keys when given.
/// Returns the exit code: 0, or 1 after a one-line error (no display, failed screenshot, load errors).
int RunWindowed(const WindowRunOptions& options, Engine::Runtime& runtime, Engine::InputSource* input,
                int lastScriptFrame);

}  // namespace Zelbo::App
