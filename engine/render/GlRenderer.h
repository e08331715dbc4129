#pragma once
// Draws frame draw lists with OpenGL 3.3 core into the current context (the window's).
#include <memory>

#include "engine/render/Renderer.h"

namespace Engine {

class GlRenderer final : public Renderer {
public:
    /// Needs a current GL context (a Window); throws std::runtime_error when a built-in program fails.
    GlRenderer();
    ~GlRenderer() override;
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    void Render(const FrameDrawList& list, int width, int height) override;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace Engine
