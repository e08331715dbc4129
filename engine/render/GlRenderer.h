#pragma once
// Draws frame draw lists with OpenGL 3.3 core into the current context (the window's).
#include <memory>
#include <vector>

#include "engine/render/Renderer.h"

namespace Engine {

class GlRenderer final : public Renderer {
public:
    /// Needs a current GL context (a Window). Each built-in program is compiled and linked when a draw
    /// first needs it (a start-up compiles only what the first frame draws); Render throws
    /// std::runtime_error naming the program when one fails.
    GlRenderer();
    ~GlRenderer() override;
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    void Render(const FrameDrawList& list, int width, int height) override;
    /// Compiles and links every built-in program now; throws std::runtime_error at the first that fails.
    void CompileAllPrograms();

private:
    struct State;
    /// One camera's view: its clear, batches, sky and world triangles, then its image effects.
    void DrawCamera(const FrameDrawList& list, const RenderCamera& cam);
    void ApplyImageEffects(const std::vector<const Material*>& effects, const RenderCamera& cam);
    void DrawUi(const UiDrawList& ui, int width, int height);

    std::unique_ptr<State> state_;
};

}  // namespace Engine
