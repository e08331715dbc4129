#include "WindowRun.h"

#include <SDL2/SDL.h>

#include <cstdio>
#include <memory>

#include "engine/platform/DebugPanel.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/GuiLayer.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/Window.h"

namespace Zelbo::App {

namespace {

// The mouse as the primary pointer (window pixels turned to bottom-left origin) and the keyboard.
class LiveInput final : public Engine::InputSource {
public:
    explicit LiveInput(std::vector<SDL_Event>& events, const Engine::Window& window)
        : events_(events), window_(window) {}
    void Poll(int frame, std::vector<Engine::InputEvent>& out) override {
        int ww = 1, wh = 1;
        SDL_GetWindowSize(window_.Handle(), &ww, &wh);
        const float sx = static_cast<float>(window_.Width()) / static_cast<float>(ww);
        const float sy = static_cast<float>(window_.Height()) / static_cast<float>(wh);
        for (const SDL_Event& e : events_) {
            Engine::InputEvent ev;
            ev.frame = frame;
            if (e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_MOUSEBUTTONUP || e.type == SDL_MOUSEMOTION) {
                if (e.type != SDL_MOUSEMOTION && e.button.button != SDL_BUTTON_LEFT) continue;
                if (e.type == SDL_MOUSEMOTION && !(e.motion.state & SDL_BUTTON_LMASK)) continue;
                const int x = e.type == SDL_MOUSEMOTION ? e.motion.x : e.button.x;
                const int y = e.type == SDL_MOUSEMOTION ? e.motion.y : e.button.y;
                ev.kind = Engine::InputEvent::Kind::Pointer;
                ev.action = e.type == SDL_MOUSEBUTTONDOWN ? Engine::InputEvent::Action::Down
                            : e.type == SDL_MOUSEBUTTONUP ? Engine::InputEvent::Action::Up
                                                          : Engine::InputEvent::Action::Move;
                ev.position = {static_cast<float>(x) * sx,
                               static_cast<float>(window_.Height()) - static_cast<float>(y) * sy};
                ev.hasPosition = true;
                out.push_back(ev);
            } else if ((e.type == SDL_KEYDOWN && !e.key.repeat) || e.type == SDL_KEYUP) {
                const Engine::Key key = Engine::KeyFromName(SDL_GetKeyName(e.key.keysym.sym));
                if (key == Engine::Key::None) continue;
                ev.kind = Engine::InputEvent::Kind::Key;
                ev.action =
                    e.type == SDL_KEYDOWN ? Engine::InputEvent::Action::Down : Engine::InputEvent::Action::Up;
                ev.key = key;
                out.push_back(ev);
            }
        }
    }

private:
    std::vector<SDL_Event>& events_;
    const Engine::Window& window_;
};

}  // namespace

int RunWindowed(const WindowRunOptions& o, Engine::Runtime& runtime, Engine::InputSource* input,
                int lastScriptFrame) {
    const auto size = Engine::Window::ParseSize(o.size);
    if (!size) {
        std::fprintf(stderr, "zelbo: --window expects WxH (for example 540x960), not '%s'\n", o.size.c_str());
        return 2;
    }
    Engine::WindowOptions wo;
    wo.width = size->first;
    wo.height = size->second;
    wo.offscreen = o.offscreen;
    std::unique_ptr<Engine::Window> window;
    std::unique_ptr<Engine::GlRenderer> renderer;
    try {
        window = std::make_unique<Engine::Window>(wo);
        renderer = std::make_unique<Engine::GlRenderer>();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "zelbo: %s\n", e.what());
        return 1;
    }
    Engine::GuiLayer gui(*window);
    Engine::SceneRenderer::Attach(window.get(), renderer.get());
    Engine::SceneRenderer::SetAfterDraw([&gui] { gui.Frame([] { Engine::DebugPanel::Draw(); }); });
    if (!o.screenshot.empty()) Engine::SceneRenderer::SetScreenshot(o.screenshot, o.at);

    int frames = o.frames;
    if (frames < 0 && o.offscreen) frames = lastScriptFrame >= 0 ? lastScriptFrame + 120 : 600;
    if (frames < 0 && !o.screenshot.empty() && o.offscreen) frames = o.at + 1;
    if (!o.screenshot.empty() && frames >= 0 && frames <= o.at) frames = o.at + 1;

    std::vector<SDL_Event> events;
    LiveInput live(events, *window);
    Engine::InputSource* source = input ? input : &live;
    int code = runtime.Start(o.scene) ? 0 : 1;
    Uint64 last = SDL_GetPerformanceCounter();
    for (int i = 0; code == 0 && (frames < 0 || i < frames) && !runtime.QuitRequested(); ++i) {
        events.clear();
        for (SDL_Event e; SDL_PollEvent(&e);) {
            if (e.type == SDL_QUIT) runtime.RequestQuit();
            window->HandleEvent(e);
            if (e.type == SDL_KEYDOWN && !e.key.repeat && e.key.keysym.sym == SDLK_F1) {
                Engine::DebugPanel::Toggle();
                continue;
            }
            // What the debug panel takes does not reach the game.
            if (!gui.ProcessEvent(e)) events.push_back(e);
        }
        const Uint64 now = SDL_GetPerformanceCounter();
        const double real =
            static_cast<double>(now - last) / static_cast<double>(SDL_GetPerformanceFrequency());
        last = now;
        runtime.Frame(o.offscreen ? 1.0 / 60.0 : real, source);
    }
    runtime.Shutdown();
    Engine::SceneRenderer::Detach();
    if (!o.screenshot.empty() && !Engine::SceneRenderer::ScreenshotTaken()) {
        std::fprintf(stderr, "zelbo: the screenshot of frame %d was not written to %s\n", o.at,
                     o.screenshot.c_str());
        code = 1;
    }
    if (runtime.Scenes().LoadErrors() > 0) code = 1;
    return code;
}

}  // namespace Zelbo::App
