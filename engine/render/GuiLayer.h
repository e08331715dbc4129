#pragma once
// Dear ImGui over the game in the window (the debug panel draws with it): fed the window's events and
// drawn after the scene and UI, before the frame is captured or shown.
#include <functional>

union SDL_Event;

namespace Engine {

class Window;

class GuiLayer {
public:
    /// Needs the window's context current; one layer per window.
    explicit GuiLayer(Window& window);
    ~GuiLayer();
    GuiLayer(const GuiLayer&) = delete;
    GuiLayer& operator=(const GuiLayer&) = delete;

    /// Passes an event on; true when the GUI takes the pointer or keyboard (the game should not).
    bool ProcessEvent(const SDL_Event& event);
    /// One GUI frame: `draw` issues the ImGui calls, then they are drawn into the current framebuffer.
    void Frame(const std::function<void()>& draw);

private:
    Window& window_;
};

}  // namespace Engine
