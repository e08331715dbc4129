/*
 * Draws nothing; it counts the frame's cost on request and otherwise reports zeros.
 */
#include "engine/render/Renderer.h"

namespace Engine {

void NullRenderer::Render(const FrameDrawList& list, int, int) {
    stats_ = count_ ? CountFrame(list) : FrameStats{};
}

}  // namespace Engine
