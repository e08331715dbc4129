#pragma once
// The current screen (window or headless frame) size in pixels.

namespace Engine {

/// Set by the window or the headless runner; 540 x 960 until then.
class ScreenMetrics {
public:
    static int Width();
    static int Height();
    static void SetSize(int width, int height);
};

}  // namespace Engine
