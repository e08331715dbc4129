/*
 * Plays the game in an SDL window one frame at a time. Begin creates the window, renderer,
 * overlays and input source and starts the runtime; Frame drains SDL's events and steps the
 * runtime once; End undoes the setup and settles the exit code. The events that Frame collects sit
 * in a vector shared with the live input source, which translates them when polled. Engine-wide
 * hooks point at objects owned by the run, so End removes them before it frees those objects.
 */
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
    // Both references must outlive this object: WindowRun::Frame refills the vector before it
    // hands the source to the runtime.
    explicit LiveInput(std::vector<SDL_Event>& events, const Engine::Window& window)
        : events_(events), window_(window) {}
    void Poll(int frame, std::vector<Engine::InputEvent>& out) override {
        int ww = 1, wh = 1;
        SDL_GetWindowSize(window_.Handle(), &ww, &wh);
        const float width = static_cast<float>(window_.Width()),
                    height = static_cast<float>(window_.Height());
        // Mouse positions come in SDL's window units and are scaled to the size the window object
        // reports. If SDL says 540 wide and the window says 1080, sx is 2 and x = 100 becomes 200.
        const float sx = width / static_cast<float>(ww), sy = height / static_cast<float>(wh);
        for (const SDL_Event& e : events_) {
            Engine::InputEvent ev;
            ev.frame = frame;
            ev.kind = Engine::InputEvent::Kind::Pointer;
            ev.hasPosition = true;
            if (e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_MOUSEBUTTONUP || e.type == SDL_MOUSEMOTION) {
                // Button and motion events share the layout up to `which`, so reading it through
                // e.button works for both. While a finger is down, a real mouse is ignored as
                // well.
                if (e.button.which == SDL_TOUCH_MOUSEID || finger_) continue;
                if (e.type != SDL_MOUSEMOTION && e.button.button != SDL_BUTTON_LEFT) continue;
                // Motion counts only as a drag with the left button held; hovering gives the game
                // no events.
                if (e.type == SDL_MOUSEMOTION && !(e.motion.state & SDL_BUTTON_LMASK)) continue;
                const int x = e.type == SDL_MOUSEMOTION ? e.motion.x : e.button.x;
                const int y = e.type == SDL_MOUSEMOTION ? e.motion.y : e.button.y;
                ev.action = e.type == SDL_MOUSEBUTTONDOWN ? Engine::InputEvent::Action::Down
                            : e.type == SDL_MOUSEBUTTONUP ? Engine::InputEvent::Action::Up
                                                          : Engine::InputEvent::Action::Move;
                // SDL measures y from the top, so it is flipped: with a height of 960 and a scale
                // of 1, y = 100 becomes 860.
                ev.position = {static_cast<float>(x) * sx, height - static_cast<float>(y) * sy};
                out.push_back(ev);
            } else if (e.type == SDL_FINGERDOWN || e.type == SDL_FINGERMOTION || e.type == SDL_FINGERUP) {
                // The first finger down claims the pointer. The stored id is one higher because 0
                // means no finger, while an SDL finger id can itself be 0.
                if (e.type == SDL_FINGERDOWN && !finger_) finger_ = e.tfinger.fingerId + 1;
                if (!finger_ || e.tfinger.fingerId + 1 != finger_) continue;
                ev.action = e.type == SDL_FINGERDOWN ? Engine::InputEvent::Action::Down
                            : e.type == SDL_FINGERUP ? Engine::InputEvent::Action::Up
                                                     : Engine::InputEvent::Action::Move;
                // Touch positions run from 0 to 1, so they are multiplied by the size directly: y
                // = 0.25 at a height of 960 gives 720.
                ev.position = {e.tfinger.x * width, height - e.tfinger.y * height};
                // Frees the pointer for the next finger that goes down. A second finger already on
                // the screen is not promoted, since its motion is dropped while no finger is
                // claimed.
                if (e.type == SDL_FINGERUP) finger_ = 0;
                out.push_back(ev);
            } else if ((e.type == SDL_KEYDOWN && !e.key.repeat) || e.type == SDL_KEYUP) {
                // Keys are matched by SDL's name for them; one without an engine counterpart is
                // skipped.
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
    // A target of zero or less falls back to 60 frames per second, a budget of about 16.7 ms.
    const int fps = Engine::Time::TargetFrameRate() > 0 ? Engine::Time::TargetFrameRate() : 60;
    const double budget = 1.0 / fps;
    const double spent = static_cast<double>(SDL_GetPerformanceCounter() - frameStart) /
                         static_cast<double>(SDL_GetPerformanceFrequency());
    // The rest of the budget is cut to whole milliseconds: after 4 ms of work at 60 fps, 12.67 ms
    // remain and the delay asks for 12. A frame over budget does not wait.
    if (spent < budget) SDL_Delay(static_cast<Uint32>((budget - spent) * 1000.0));
}

/// Minimised or hidden (a browser tab in the background) counts as paused; shown or restored resumes.
void ForwardPause(const SDL_Event& e, Engine::Runtime& runtime) {
    if (e.type != SDL_WINDOWEVENT) return;
    bool paused = false;
    switch (e.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            paused = true;
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_MAXIMIZED:
            break;
        default:
            // Other window events, such as moves or focus changes, leave the pause state alone.
            return;
    }
    // Several events can announce the same state, for example shown and then restored; only a real
    // change is logged and passed on.
    if (paused == runtime.Paused()) return;
    Engine::Log::Info(paused ? "Paused: the window is hidden" : "Resumed");
    runtime.SetPaused(paused);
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

// Members are destroyed in reverse order, so the recorder goes before the live source it may wrap,
// the live source before the events it refers to, and the GUI layer and renderer before the
// window.
struct WindowRun::Parts {
    std::unique_ptr<Engine::Window> window;
    std::unique_ptr<Engine::GlRenderer> renderer;
    std::unique_ptr<Engine::GuiLayer> gui;
    Engine::TrueTypeFontMetrics metrics;
    int uiOverlay = -1;
    int videoOverlay = -1;
    std::vector<SDL_Event> events;
    std::unique_ptr<LiveInput> live;
    std::unique_ptr<Engine::RecordingInput> recording;
    Engine::InputSource* source = nullptr;
};

// The options are copied, but the runtime and the input are only referred to and must outlive the
// run. A null input means live mouse, touch and keys.
WindowRun::WindowRun(const WindowRunOptions& options, Engine::Runtime& runtime, Engine::InputSource* input,
                     int lastScriptFrame)
    : options_(options), runtime_(runtime), input_(input), lastScriptFrame_(lastScriptFrame) {}

// Defined here because destroying the unique_ptr needs the full definition of Parts, which the
// header only declares.
WindowRun::~WindowRun() = default;

// A window plays on the sound card; without one the game stays silent and plays on.
void WindowRun::OpenSound() {
    // Set before the attempt, so a device that fails to open is not tried again on each press.
    soundOpened_ = true;
    try {
        auto device = std::make_unique<Engine::SdlAudioDevice>(Engine::Audio::kRate);
        Engine::Log::Info("Sound through SDL's " + device->Driver() + " audio driver");
        Engine::Audio::UseDevice(std::move(device));
    } catch (const std::exception& e) {
        Engine::Log::Warning(std::string("Silent: ") + e.what());
    }
}

int WindowRun::Begin() {
    const WindowRunOptions& o = options_;
    const auto size = Engine::Window::ParseSize(o.size);
    if (!size) {
        std::fprintf(stderr, "zelbo: --window expects WxH (for example 540x960), not '%s'\n", o.size.c_str());
        // Nothing has been created yet and code_ is still 0, so only this return value carries the
        // 2; End would answer 0.
        return 2;
    }
    Engine::WindowOptions wo;
    wo.width = size->first;
    wo.height = size->second;
    wo.offscreen = o.offscreen;
    wo.gles = o.gles;
    wo.resizable = !o.fixedSize;
    wo.highDpi = !o.fixedSize;
    parts_ = std::make_unique<Parts>();
    Parts& p = *parts_;
    try {
        p.window = std::make_unique<Engine::Window>(wo);
        p.renderer = std::make_unique<Engine::GlRenderer>();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "zelbo: %s\n", e.what());
        // Without parts, Frame returns false and End just hands back the code, so callers may
        // still call both.
        parts_.reset();
        return code_ = 1;
    }
    // An offscreen run opens no device here; with soundOnFirstPress the opening waits for a press
    // seen in Frame.
    if (!o.offscreen && !o.soundOnFirstPress) OpenSound();
    p.gui = std::make_unique<Engine::GuiLayer>(*p.window);
    Engine::SceneRenderer::Attach(p.window.get(), p.renderer.get());
    // Dear ImGui draws only the debug panel: while that is hidden it runs no frame (its first one builds a
    // font atlas and a program) and takes no events.
    Engine::SceneRenderer::SetAfterDraw([gui = p.gui.get()] {
        if (Engine::DebugPanel::Visible()) gui->Frame([] { Engine::DebugPanel::Draw(); });
    });
    // The UI toolkit's frame over the cameras, laid out with the fonts it is drawn with.
    Engine::UIFonts::SetMetrics(&p.metrics);
    // The UI system is looked up anew for each draw, so this overlay paints nothing while there is
    // none.
    p.uiOverlay = Engine::SceneRenderer::AddOverlay(0, [](Engine::FrameDrawList& frame, int, int) {
        if (Engine::UISystem* ui = Engine::UISystem::Current())
            Engine::UiPainter::Paint(ui->DrawList(), frame);
    });
    // The splash's video clip over everything while it plays.
    p.videoOverlay = Engine::SceneRenderer::AddOverlay(10, Engine::VideoPainter::Paint);
    if (!o.screenshot.empty()) Engine::SceneRenderer::SetScreenshot(o.screenshot, o.at);
    if (!o.icon.empty()) SetIcon(*p.window, o.icon);

    // Needs `at` to hold at least one frame when a screenshot is set, with the highest last; main
    // checks both before it fills the options.
    const int lastShot = o.screenshot.empty() ? -1 : o.at.back();
    frames_ = o.frames;
    // Offscreen there is no window to close, so an unset limit gets a value: a script ending at
    // frame 300 runs for 420 frames, and a run without a script for 600.
    if (frames_ < 0 && o.offscreen) frames_ = lastScriptFrame_ >= 0 ? lastScriptFrame_ + 120 : 600;
    // A limit too short for the last screenshot is raised: 420 frames with a screenshot at 500
    // become 501. An unlimited run stays unlimited.
    if (frames_ >= 0 && frames_ <= lastShot) frames_ = lastShot + 1;

    p.live = std::make_unique<LiveInput>(p.events, *p.window);
    p.source = input_ ? input_ : p.live.get();
    if (!o.record.empty()) {
        // The recorder wraps whichever source was chosen, so scripted input can be recorded as
        // well as live input.
        p.recording = std::make_unique<Engine::RecordingInput>(*p.source, o.record);
        p.source = p.recording.get();
    }
    // Set before the runtime starts, so the first scene already finds the real screen size.
    Engine::ScreenMetrics::SetSize(p.window->Width(), p.window->Height());
    code_ = runtime_.Start(o.scene) ? 0 : 1;
    // Taken after Start, so the time spent loading the first scene does not count in the first
    // frame's delta.
    last_ = SDL_GetPerformanceCounter();
    return code_;
}

bool WindowRun::Frame() {
    const WindowRunOptions& o = options_;
    // The limit is tested before the counter rises, so frames_ = 3 runs exactly three frames; a
    // negative limit never ends the run.
    if (!parts_ || code_ != 0 || (frames_ >= 0 && frame_ >= frames_) || runtime_.QuitRequested())
        return false;
    Parts& p = *parts_;
    ++frame_;
    // Without this, the presses of the previous frame would be delivered again.
    p.events.clear();
    for (SDL_Event e; SDL_PollEvent(&e);) {
        // The current frame still goes on; the check at the top ends the run on the next call.
        if (e.type == SDL_QUIT) runtime_.RequestQuit();
        if (p.window->HandleEvent(e)) Engine::ScreenMetrics::SetSize(p.window->Width(), p.window->Height());
        ForwardPause(e, runtime_);
        if (e.type == SDL_KEYDOWN && !e.key.repeat && e.key.keysym.sym == SDLK_F1) {
            Engine::DebugPanel::Toggle();
            // The F1 press itself reaches neither the panel nor the game.
            continue;
        }
        if (o.soundOnFirstPress && !soundOpened_ &&
            (e.type == SDL_FINGERDOWN || e.type == SDL_MOUSEBUTTONDOWN))
            OpenSound();
        // What the debug panel takes does not reach the game.
        if (!Engine::DebugPanel::Visible() || !p.gui->ProcessEvent(e)) p.events.push_back(e);
    }
    const Uint64 now = SDL_GetPerformanceCounter();
    const double real = static_cast<double>(now - last_) / static_cast<double>(SDL_GetPerformanceFrequency());
    last_ = now;
    try {
        // Offscreen and fixed-delta runs advance by 1/60 s however long the frame took, so scripts
        // meet the same game time; other runs use the measured time.
        runtime_.Frame(o.offscreen || o.fixedDelta ? 1.0 / 60.0 : real, p.source);
    } catch (const std::exception& e) {
        // A built-in program the driver cannot compile shows at the first frame that draws with it.
        std::fprintf(stderr, "zelbo: %s\n", e.what());
        // Makes End report failure and any further call to Frame return false.
        code_ = 1;
        return false;
    }
    // Runs before the stop condition is asked, so the frame that ends the run is also seen by the
    // callback.
    if (o.afterFrame) o.afterFrame();
    if (!o.offscreen && !o.paced) LimitFrameRate(last_);
    return !(o.stopWhen && o.stopWhen());
}

int WindowRun::End() {
    if (!parts_) return code_;
    const WindowRunOptions& o = options_;
    Parts& p = *parts_;
    // The runtime shuts down first, while the window, the renderer and the hooks are still in
    // place.
    runtime_.Shutdown();
    if (p.recording && !p.recording->Save()) {
        std::fprintf(stderr, "zelbo: the input could not be recorded to %s\n", o.record.c_str());
        code_ = 1;
    }
    Engine::SceneRenderer::RemoveOverlay(p.videoOverlay);
    Engine::SceneRenderer::RemoveOverlay(p.uiOverlay);
    Engine::UIFonts::SetMetrics(nullptr);
    Engine::SceneRenderer::Detach();
    // Catches a run that stopped before its last screenshot frame, for example because the window
    // was closed early.
    if (!o.screenshot.empty() && !Engine::SceneRenderer::ScreenshotTaken()) {
        std::fprintf(stderr, "zelbo: the screenshot of frame %d was not written to %s\n", o.at.back(),
                     o.screenshot.c_str());
        code_ = 1;
    }
    if (runtime_.Scenes().LoadErrors() > 0) code_ = 1;
    // Freed last, once the hooks are gone; a second call to End then returns the stored code.
    parts_.reset();
    return code_;
}

int RunWindowed(const WindowRunOptions& options, Engine::Runtime& runtime, Engine::InputSource* input,
                int lastScriptFrame) {
    WindowRun run(options, runtime, input, lastScriptFrame);
    const int code = run.Begin();
    if (code == 2) return code;
    // After a failed start Frame returns false at once, so the loop is skipped and End still
    // cleans up.
    while (run.Frame()) {
    }
    return run.End();
}

}  // namespace Zelbo::App
