#pragma once
// Draws a frame's draw list. The GL renderer draws into the current window; the null renderer keeps
// headless runs and tests off the GPU entirely.
#include "engine/render/RenderBatch.h"

namespace Engine {

class Renderer {
public:
    virtual ~Renderer() = default;
    /// Draws every camera of `list` (then the UI) into a target of `width` x `height` pixels.
    virtual void Render(const FrameDrawList& list, int width, int height) = 0;
    /// What the last Render cost.
    const FrameStats& Stats() const { return stats_; }

protected:
    FrameStats stats_;
};

/// Renders nothing. When counting, it still batches the frame so that draw calls are known.
class NullRenderer final : public Renderer {
public:
    explicit NullRenderer(bool count = false) : count_(count) {}
    void Render(const FrameDrawList& list, int width, int height) override;

private:
    bool count_;
};

}  // namespace Engine
