#include "WindowRun.h"

#include <SDL2/SDL.h>

#include <cstdio>
#include <memory>

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/ScriptedInput.h"
#include "engine/platform/DebugPanel.h"
#include "engine/platform/ScreenMetrics.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/GuiLayer.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/UiPainter.h"
#include "engine/render/VideoPainter.h"
#include "engine/render/Window.h"
#include "engine/ui/UISystem.h"

namespace Zelbo::App {

namespace {

// The primary pointer is the left mouse button or the first finger (touch positions arrive normalised),
// with the bottom-left origin; the keyboard gives keys. Mouse events that SDL synthesises from touches are
// dropped, so that one touch is one press.
class LiveInput final : public Engine::InputSource {
public:
    explicit LiveInput(std::vector<SDL_Event>& events, const Engine::Window& window)
        : events_(events), window_(window) {}
    void Poll(int frame, std::vector<Engine::InputEvent>& out) override {
        int ww = 1, wh = 1;
        SDL_GetWindowSize(window_.Handle(), &ww, &wh);
        const float width = static_cast<float>(window_.Width()),
                    height = static_cast<float>(window_.Height());
        const float sx = width / static_cast<float>(ww), sy = height / static_cast<float>(wh);
        for (const SDL_Event& e : events_) {
            Engine::InputEvent ev;
            ev.frame = frame;
            ev.kind = Engine::InputEvent::Kind::Pointer;
            ev.hasPosition = true;
            if (e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_MOUSEBUTTONUP || e.type == SDL_MOUSEMOTION) {
                if (e.button.which == SDL_TOUCH_MOUSEID || finger_) continue;
                if (e.type != SDL_MOUSEMOTION && e.button.button != SDL_BUTTON_LEFT) continue;
                if (e.type == SDL_MOUSEMOTION && !(e.motion.state & SDL_BUTTON_LMASK)) continue;
                const int x = e.type == SDL_MOUSEMOTION ? e.motion.x : e.button.x;
                const int y = e.type == SDL_MOUSEMOTION ? e.motion.y : e.button.y;
                ev.action = e.type == SDL_MOUSEBUTTONDOWN ? Engine::InputEvent::Action::Down
                            : e.type == SDL_MOUSEBUTTONUP ? Engine::InputEvent::Action::Up
                                                          : Engine::InputEvent::Action::Move;
                ev.position = {static_cast<float>(x) * sx, height - static_cast<float>(y) * sy};
                out.push_back(ev);
            } else if (e.type == SDL_FINGERDOWN || e.type == SDL_FINGERMOTION || e.type == SDL_FINGERUP) {
                if (e.type == SDL_FINGERDOWN && !finger_) finger_ = e.tfinger.fingerId + 1;
                if (!finger_ || e.tfinger.fingerId + 1 != finger_) continue;
                ev.action = e.type == SDL_FINGERDOWN ? Engine::InputEvent::Action::Down
                            : e.type == SDL_FINGERUP ? Engine::InputEvent::Action::Up
                                                     : Engine::InputEvent::Action::Move;
                ev.position = {e.tfinger.x * width, height - e.tfinger.y * height};
                if (e.type == SDL_FINGERUP) finger_ = 0;
                out.push_back(ev);
            } else if ((e.type == SDL_KEYDOWN && !e.key.repeat) || e.type == SDL_KEYUP) {
                const Engine::Key key = Engine::KeyFromName(SDL_GetKeyName(e.key.keysym.sym));
                if (key == Engine::Key::None) continue;
                ev.kind = Engine::InputEvent::Kind::Key;
                ev.hasPosition = false;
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
    SDL_FingerID finger_ = 0;  // the first finger's id + 1 while it is down
};

/// Keeps a window at the target frame rate where vsync does not (a virtual display, vsync refused).
void LimitFrameRate(Uint64 frameStart) {
    const int fps = Engine::Time::TargetFrameRate() > 0 ? Engine::Time::TargetFrameRate() : 60;
    const double budget = 1.0 / fps;
    const double spent = static_cast<double>(SDL_GetPerformanceCounter() - frameStart) /
                         static_cast<double>(SDL_GetPerformanceFrequency());
    if (spent < budget) SDL_Delay(static_cast<Uint32>((budget - spent) * 1000.0));
}

/// Minimised or hidden counts as paused; shown or restored resumes.
void ForwardPause(const SDL_Event& e, Engine::Runtime& runtime) {
    if (e.type != SDL_WINDOWEVENT) return;
    switch (e.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            runtime.SetPaused(true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_MAXIMIZED:
            runtime.SetPaused(false);
            break;
        default:
            break;
    }
}

// A missing or unreadable icon only costs the window its picture.
void SetIcon(Engine::Window& window, const std::filesystem::path& file) {
    try {
        window.SetIcon(Engine::Image::LoadPng(file));
    } catch (const std::exception& e) {
        Engine::Log::Warning(std::string("Window icon: ") + e.what());
    }
}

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
    // A window plays on the sound card; without one (or offscreen) the game stays silent and plays on.
    if (!o.offscreen) {
        try {
            auto device = std::make_unique<Engine::SdlAudioDevice>(Engine::Audio::kRate);
            Engine::Log::Info("Sound through SDL's " + device->Driver() + " audio driver");
            Engine::Audio::UseDevice(std::move(device));
        } catch (const std::exception& e) {
            Engine::Log::Warning(std::string("Silent: ") + e.what());
        }
    }
    Engine::GuiLayer gui(*window);
    Engine::SceneRenderer::Attach(window.get(), renderer.get());
    Engine::SceneRenderer::SetAfterDraw([&gui] { gui.Frame([] { Engine::DebugPanel::Draw(); }); });
    // The UI toolkit's frame over the cameras, laid out with the fonts it is drawn with.
    Engine::TrueTypeFontMetrics metrics;
    Engine::UIFonts::SetMetrics(&metrics);
    const int uiOverlay = Engine::SceneRenderer::AddOverlay(0, [](Engine::FrameDrawList& frame, int, int) {
        if (Engine::UISystem* ui = Engine::UISystem::Current())
            Engine::UiPainter::Paint(ui->DrawList(), frame);
    });
    // The splash's video clip over everything while it plays.
    const int videoOverlay = Engine::SceneRenderer::AddOverlay(10, Engine::VideoPainter::Paint);
    if (!o.screenshot.empty()) Engine::SceneRenderer::SetScreenshot(o.screenshot, o.at);
    if (!o.icon.empty()) SetIcon(*window, o.icon);

    const int lastShot = o.screenshot.empty() ? -1 : o.at.back();
    int frames = o.frames;
    if (frames < 0 && o.offscreen) frames = lastScriptFrame >= 0 ? lastScriptFrame + 120 : 600;
    if (frames >= 0 && frames <= lastShot) frames = lastShot + 1;

    std::vector<SDL_Event> events;
    LiveInput live(events, *window);
    Engine::InputSource* source = input ? input : &live;
    std::unique_ptr<Engine::RecordingInput> recording;
    if (!o.record.empty()) {
        recording = std::make_unique<Engine::RecordingInput>(*source, o.record);
        source = recording.get();
    }
    Engine::ScreenMetrics::SetSize(window->Width(), window->Height());
    int code = runtime.Start(o.scene) ? 0 : 1;
    Uint64 last = SDL_GetPerformanceCounter();
    for (int i = 0; code == 0 && (frames < 0 || i < frames) && !runtime.QuitRequested(); ++i) {
        events.clear();
        for (SDL_Event e; SDL_PollEvent(&e);) {
            if (e.type == SDL_QUIT) runtime.RequestQuit();
            if (window->HandleEvent(e)) Engine::ScreenMetrics::SetSize(window->Width(), window->Height());
            ForwardPause(e, runtime);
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
        runtime.Frame(o.offscreen || o.fixedDelta ? 1.0 / 60.0 : real, source);
        if (o.afterFrame) o.afterFrame();
        if (!o.offscreen) LimitFrameRate(last);
        if (o.stopWhen && o.stopWhen()) break;
    }
    runtime.Shutdown();
    if (recording && !recording->Save()) {
        std::fprintf(stderr, "zelbo: the input could not be recorded to %s\n", o.record.c_str());
        code = 1;
    }
    Engine::SceneRenderer::RemoveOverlay(videoOverlay);
    Engine::SceneRenderer::RemoveOverlay(uiOverlay);
    Engine::UIFonts::SetMetrics(nullptr);
    Engine::SceneRenderer::Detach();
    if (!o.screenshot.empty() && !Engine::SceneRenderer::ScreenshotTaken()) {
        std::fprintf(stderr, "zelbo: the screenshot of frame %d was not written to %s\n", lastShot,
                     o.screenshot.c_str());
        code = 1;
    }
    if (runtime.Scenes().LoadErrors() > 0) code = 1;
    return code;
}

}  // namespace Zelbo::App
