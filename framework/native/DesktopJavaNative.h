#pragma once
// The native plugin's Android path run on the desktop: the plugin's Java classes in a JVM of this
// process, reached through JNI exactly as on a phone.
#include <memory>
#include <string>

#include "engine/platform/JniJavaBridge.h"
#include "engine/platform/Timer.h"
#include "framework/native/RecordingJavaDevice.h"

namespace Norvane::Framework::Native {

/// Starts the JVM with the plugin's jar (once per process), puts the recording device services behind
/// the Java listeners, and installs AndroidNative over the JNI bridge as the plugin's device
/// implementation and the native plugin as the platform haptics service.
class DesktopJavaNative {
public:
    /// Installs a fresh recorder and AndroidNative (its cooldown timed by `timers`). Throws JavaError
    /// when no JVM starts or the jar lacks the plugin's classes.
    static DesktopJavaNative& Install(const std::string& jar, Engine::TimerFactory timers);
    /// Puts the desktop's own implementation back (EditorNative, the controller rumble).
    static void Uninstall();

    Engine::JniJavaBridge& Bridge() { return *bridge_; }
    RecordingJavaDevice& Device() { return *device_; }

private:
    std::unique_ptr<Engine::JniJavaBridge> bridge_;
    std::unique_ptr<RecordingJavaDevice> device_;
};

}  // namespace Norvane::Framework::Native
