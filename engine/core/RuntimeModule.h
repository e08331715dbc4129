#pragma once
// Platform services that take part in the frame (physics, rendering, haptics) plug in as modules, so
// the frame loop knows none of them.
#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace Engine {

class RuntimeModule {
public:
    virtual ~RuntimeModule() = default;
    /// After the components' fixed-step phase: one physics step and its contact notices.
    virtual void FixedStep(float /*dt*/) {}
    /// After the frame's timed calls and routines (tweens advance here).
    virtual void Frame() {}
    /// After the after-update phase, before rendering.
    virtual void LateFrame() {}
    /// Draws the frame (does nothing headless).
    virtual void Render() {}
    /// The application paused or resumed.
    virtual void Paused(bool /*paused*/) {}
    /// After the frame's destroyed objects are gone.
    virtual void EndFrame() {}
};

/// The frame's stages: every hook of the modules runs in this order, one module per stage, so this list
/// is the one place that states the order of the frame's services.
enum class FrameStage {
    Physics,    // the physics step (fixed steps only)
    Session,    // the analytics session's pause notices
    Feedback,   // feedback sequences
    Timers,     // frame-clock timers expire
    Tweens,     // tweens advance, before the UI lays out what they move
    UI,         // pointer events and layout, then the frame's draw list
    Analytics,  // analytics clients send what the frame recorded
    Rendering,  // the frame is drawn
    Audio,      // sounds follow the frame's pauses and ends
    Count
};
const char* FrameStageName(FrameStage stage);

/// One factory per stage; creates the modules in stage order.
class RuntimeModuleList {
public:
    using Factory = std::function<std::unique_ptr<RuntimeModule>()>;
    /// A second module on a taken stage is kept as an error that `CreateAll` reports.
    void Add(FrameStage stage, Factory factory);
    /// Throws std::logic_error naming the stage when two modules asked for one stage.
    std::vector<std::unique_ptr<RuntimeModule>> CreateAll() const;

private:
    std::array<Factory, static_cast<size_t>(FrameStage::Count)> factories_;
    std::vector<FrameStage> clashes_;
};

/// The modules of every runtime, registered at static initialisation; every runtime creates one of each.
class RuntimeModules {
public:
    using Factory = RuntimeModuleList::Factory;
    static bool Register(FrameStage stage, Factory factory);
    static std::vector<std::unique_ptr<RuntimeModule>> CreateAll();
};

}  // namespace Engine
