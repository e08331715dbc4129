#pragma once
// The size of the screen the game draws to, in pixels: the window's drawable, or 540 x 960 (portrait)
// in headless runs, so that cameras convert pointer positions the same way with or without a window.
namespace Engine {

class Screen {
public:
    static int Width();
    static int Height();
    /// Set by the runner at start and whenever the window is resized; sizes below 1 are ignored.
    static void SetSize(int width, int height);
};

}  // namespace Engine
