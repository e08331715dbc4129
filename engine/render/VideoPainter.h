#pragma once
// Draws the clips of the playing video players (the splash) over the frame, at each player's time.
#include "engine/render/FrameDrawList.h"

namespace Engine {

class VideoPainter {
public:
    /// Adds every playing clip of the loaded scenes to the frame's screen layer.
    static void Paint(FrameDrawList& frame, int width, int height);
};

}  // namespace Engine
