#pragma once
// Tracks whether a GL context is current, so that GPU objects created under one context are only
// deleted while that same context lives (a headless run never has one).
#include <cstdint>

namespace Engine {

class GpuContext {
public:
    /// Called by the window when its context is made current / destroyed.
    static void Begin();
    static void End();
    static bool Alive();
    /// Changes with every new context; GPU handles remember the one they were made under.
    static uint32_t Generation();
};

}  // namespace Engine
