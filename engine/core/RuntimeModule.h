#pragma once
// Platform services that take part in the frame (physics, rendering, haptics) plug in as modules, so
// the frame loop knows none of them.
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

/// Module factories registered at static initialisation; every runtime creates one of each.
class RuntimeModules {
public:
    using Factory = std::function<std::unique_ptr<RuntimeModule>()>;
    static bool Register(int order, Factory factory);
    static std::vector<std::unique_ptr<RuntimeModule>> CreateAll();
};

}  // namespace Engine
