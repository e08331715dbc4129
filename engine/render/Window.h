#pragma once
// The game's window with its OpenGL 3.3 core context (SDL2 + libepoxy), or an offscreen surface
// that renders without any display (SDL's offscreen video driver over EGL) for screenshots.
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/render/Image.h"

struct SDL_Window;
union SDL_Event;

namespace Engine {

struct WindowOptions {
    int width = 540;  ///< Portrait by default.
    int height = 960;
    bool offscreen = false;  ///< No display needed; nothing is shown.
    bool vsync = true;
    bool resizable = true;
    bool highDpi = true;  ///< At the display's full pixel density (else at the window's size in pixels).
    bool gles = false;  ///< An OpenGL ES 3.0 context instead of desktop GL 3.3 core (phones).
    std::string title = "Zelbo";
};

/// Raised when no window or GL context can be had; the text is one line fit for the user.
class WindowError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Window {
public:
    /// Opens the window (or offscreen surface) and makes its context current; throws WindowError.
    explicit Window(const WindowOptions& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Parses "WxH" (for example "540x960"); empty when malformed or not positive.
    static std::optional<std::pair<int, int>> ParseSize(std::string_view text);

    /// Size in pixels of what is rendered (the drawable).
    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Offscreen() const { return options_.offscreen; }
    /// The GL driver's description, e.g. "4.5 (Core Profile) Mesa 22.3.6 / llvmpipe".
    const std::string& GlDescription() const { return glDescription_; }

    /// Lets the window follow a resize event; returns true when the drawable size changed.
    bool HandleEvent(const SDL_Event& event);
    /// Re-reads the drawable size (after a resize the window learnt of elsewhere).
    void RefreshSize();
    /// Sets the picture the desktop shows for the window (title bar, task switcher).
    void SetIcon(const Image& icon);
    /// Shows the rendered frame (a no-op flush offscreen).
    void Present();
    /// Reads back the frame rendered so far into the default framebuffer (call before Present).
    Image ReadFrame() const;
    /// ReadFrame then write it as PNG; throws std::runtime_error naming the file on failure.
    void SaveScreenshot(const std::string& path) const;

    SDL_Window* Handle() const { return window_; }

private:
    WindowOptions options_;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    std::string glDescription_;
};

}  // namespace Engine
