#pragma once
// The native plugin's Android path in the browser: the plugin's two device listeners (haptics, screen
// properties) answered by the browser itself, under the same AndroidNative as on a phone. Its haptic
// cooldown runs on the frame clock, as the page has no threads.
#include <memory>

#include "engine/platform/JavaBridge.h"

namespace Norvane::Framework::Native {

/// Static calls of HapticActivityListener and ScreenPropertiesActivityListener, made by the browser:
/// vibrate through navigator.vibrate where the browser has it (Android's), the screen from the game's
/// window and the page's pixel ratio. Any other class is missing (JavaError).
class BrowserDeviceBridge : public Engine::JavaBridge {
public:
    Engine::JavaClass FindClass(const std::string& qualifiedName) override;
    Engine::JavaValue CallStatic(const Engine::JavaClass& cls, const std::string& method,
                                 Engine::JavaType result,
                                 const std::vector<Engine::JavaValue>& args) override;
};

class BrowserNative {
public:
    /// Installs AndroidNative over the browser's bridge as the plugin's device implementation (its
    /// cooldown on FrameClockTimer) and the native plugin as the platform haptics service.
    static void Install();
};

}  // namespace Norvane::Framework::Native
