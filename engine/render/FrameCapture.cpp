#include "engine/render/FrameCapture.h"

#include "engine/core/Log.h"

namespace Engine {

bool FrameCapture::AfterRender(int frame, const Window& window) {
    if (done_ || frame != frame_) return false;
    window.SaveScreenshot(path_);
    done_ = true;
    Log::Info("Screenshot of frame " + std::to_string(frame) + " saved to " + path_);
    return true;
}

}  // namespace Engine
