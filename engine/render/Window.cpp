/*
 * Owns an SDL window with its OpenGL context, visible or offscreen, and reads finished frames
 * back. The constructor starts video, sets the context attributes, opens the window, makes the
 * context current and only then starts GPU work; the destructor undoes this in reverse. A
 * constructor that throws gets no destructor call, so each failing step releases what came before
 * it. The stored size is in drawable pixels and follows resize events through HandleEvent.
 */
#include "engine/render/Window.h"

#include <SDL2/SDL.h>

#include <charconv>
#include <cstdlib>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/render/detail/Gl.h"
#include "engine/render/detail/GpuContext.h"

namespace Engine {

namespace {

bool IsHeadlessDriver(const char* name) {
    return name && (std::strcmp(name, "offscreen") == 0 || std::strcmp(name, "dummy") == 0);
}

// Starts SDL's video once per window. Video that already runs (for another window) is never shut
// down under it: a second window shares its driver.
void StartVideo(bool offscreen) {
    if (SDL_WasInit(SDL_INIT_VIDEO)) {
        if (!offscreen && IsHeadlessDriver(SDL_GetCurrentVideoDriver()))
            throw WindowError(
                "No display available (video already runs offscreen); run with --offscreen or --headless");
        SDL_InitSubSystem(SDL_INIT_VIDEO);  // keeps SDL's count balanced with our QuitSubSystem
        return;
    }
#if defined(__linux__) && !defined(__ANDROID__)
    // Say so plainly rather than let every video driver complain about a missing display.
    if (!offscreen && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") &&
        !std::getenv("SDL_VIDEODRIVER"))
        throw WindowError(
            "No display available (no X11 or Wayland display is set); run with --offscreen or --headless");
#endif
    // SDL picks its video driver during initialisation, so the hint has to be set first.
    if (offscreen) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw WindowError(std::string("No display available (") + SDL_GetError() +
                          "); run with --offscreen or --headless");
    }
    // SDL can start successfully on a driver that shows nothing, for example when SDL_VIDEODRIVER
    // is set to dummy. A visible window was asked for, so the start is undone and reported as an
    // error.
    if (!offscreen && IsHeadlessDriver(SDL_GetCurrentVideoDriver())) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw WindowError(
            "No display available (no X11 or Wayland display is set); run with --offscreen or --headless");
    }
}

}  // namespace

// Accepts two whole numbers from 1 to 16384 around an x or X: "1280x720" gives 1280 and 720, while
// "1280x", "0x720" and "20000x100" give nothing.
std::optional<std::pair<int, int>> Window::ParseSize(std::string_view text) {
    const size_t x = text.find_first_of("xX");
    if (x == std::string_view::npos) return std::nullopt;
    int w = 0, h = 0;
    const auto parse = [](std::string_view s, int& out) {
        auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
        // from_chars stops at the first character that is not part of the number, so the end must
        // be compared too: "720p" and the "2x3" left from "1x2x3" are refused. A number too large
        // for int sets ec.
        return ec == std::errc() && end == s.data() + s.size() && !s.empty();
    };
    if (!parse(text.substr(0, x), w) || !parse(text.substr(x + 1), h)) return std::nullopt;
    if (w <= 0 || h <= 0 || w > 16384 || h > 16384) return std::nullopt;
    return std::make_pair(w, h);
}

Window::Window(const WindowOptions& options) : options_(options) {
    if (options.width <= 0 || options.height <= 0) throw WindowError("Window size must be positive");
    StartVideo(options.offscreen);
    // SDL applies these attributes when the window and context are created, so they must come
    // before both. The request is OpenGL ES 3.0 or desktop core 3.3.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                        options.gles ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, options.gles ? 0 : 3);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    Uint32 flags = SDL_WINDOW_OPENGL;
    if (options.highDpi) flags |= SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.resizable && !options.offscreen) flags |= SDL_WINDOW_RESIZABLE;
    if (options.offscreen) flags |= SDL_WINDOW_HIDDEN;  // when video runs on a real display after all
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               options.width, options.height, flags);
    if (!window_) {
        // The message is copied before the clean-up calls, which could replace SDL's stored error.
        const std::string err = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw WindowError("Cannot open a window: " + err);
    }
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        const std::string err = SDL_GetError();
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw WindowError(std::string("Cannot create an ") +
                          (options.gles ? "OpenGL ES 3.0" : "OpenGL 3.3 core") + " context: " + err);
    }
    SDL_GL_MakeCurrent(window_, context_);
    // The swap interval belongs to the current context, so it is set after SDL_GL_MakeCurrent.
    if (!options.offscreen) SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
    GpuContext::Begin();
    const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    // glGetString can return null, which must not reach std::string.
    glDescription_ = std::string(version ? version : "?") + " / " + (renderer ? renderer : "?");
    RefreshSize();
    Log::Debug("Window: " + std::to_string(width_) + "x" + std::to_string(height_) + " on " + glDescription_);
}

// GPU work ends while the context still exists. SDL counts video starts, so the last call leaves
// video running for another open window.
Window::~Window() {
    GpuContext::End();
    if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::RefreshSize() {
    // On a high-density display this can exceed the window size: 800 by 600 at double density
    // gives 1600 by 1200. The window size stands in when no drawable size is reported.
    SDL_GL_GetDrawableSize(window_, &width_, &height_);
    if (width_ <= 0 || height_ <= 0) SDL_GetWindowSize(window_, &width_, &height_);
}

// Returns true only when this window's drawable size really changed.
bool Window::HandleEvent(const SDL_Event& event) {
    if (event.type != SDL_WINDOWEVENT || event.window.windowID != SDL_GetWindowID(window_)) return false;
    if (event.window.event != SDL_WINDOWEVENT_SIZE_CHANGED && event.window.event != SDL_WINDOWEVENT_RESIZED)
        return false;
    // SDL can send both event kinds for one resize; comparing with the old size makes the second
    // return false.
    const int w = width_, h = height_;
    RefreshSize();
    return w != width_ || h != height_;
}

void Window::SetIcon(const Image& icon) {
    // Image rows start at the bottom; SDL's surfaces start at the top.
    const int w = icon.Width(), h = icon.Height();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return;
    const uint8_t* src = icon.Pixels().data();
    // Surface row y takes image row h - 1 - y, so with 32 rows the top one comes from row 31. Rows
    // are copied singly because the surface's pitch may be wider than w * 4 bytes.
    for (int y = 0; y < h; ++y)
        std::memcpy(static_cast<uint8_t*>(surface->pixels) + static_cast<size_t>(y) * surface->pitch,
                    src + static_cast<size_t>(h - 1 - y) * w * 4, static_cast<size_t>(w) * 4);
    SDL_SetWindowIcon(window_, surface);
    // SDL keeps its own copy of the icon, so the surface can go.
    SDL_FreeSurface(surface);
}

void Window::Present() {
    // An offscreen window has nothing to show, so the queued commands are only sent off and the
    // buffers are not swapped.
    if (options_.offscreen) {
        glFlush();
        return;
    }
    SDL_GL_SwapWindow(window_);
}

// On a visible window, call this before Present: swapping leaves the back buffer's contents
// undefined.
Image Window::ReadFrame() const {
    Image img(width_, height_);
    // Selects the window's own framebuffer in case a render target is still bound; it stays bound
    // afterwards.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    // GL rows start at the bottom, as Image keeps them.
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, img.Pixels().data());
    // The frame is opaque whatever blending left in the alpha channel.
    for (size_t i = 3; i < img.Pixels().size(); i += 4) img.Pixels()[i] = 255;
    return img;
}

void Window::SaveScreenshot(const std::string& path) const {
    ReadFrame().SavePng(path);
}

}  // namespace Engine
