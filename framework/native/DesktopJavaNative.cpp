/*
 * Runs the phone's haptic path on the desktop by chaining NativeHaptics, NativePlugin,
 * AndroidNative and the JNI bridge to a recorder on the Java side. The bridge is made once and
 * kept, while each Install replaces the recorder and AndroidNative.
 */
#include "framework/native/DesktopJavaNative.h"

#include "engine/platform/DesktopJvm.h"
#include "engine/platform/HapticsService.h"
#include "engine/platform/ScreenMetrics.h"
#include "framework/native/AndroidNative.h"
#include "framework/native/NativeHaptics.h"
#include "framework/native/NativePlugin.h"

namespace Norvane::Framework::Native {

DesktopJavaNative& DesktopJavaNative::Install(const std::string& jar, Engine::TimerFactory timers) {
    // Never destroyed: the JVM lives until the process ends, and no JNI call belongs in exit handlers.
    static auto* java = new DesktopJavaNative();
    // Later calls reuse the running JVM, so their `jar` has no effect.
    if (!java->bridge_) {
        java->bridge_ = std::make_unique<Engine::JniJavaBridge>(Engine::DesktopJvm::Start(jar));
        Engine::JavaBridge::SetCurrent(java->bridge_.get());
    }
    // The assignment destroys the previous recorder, ending references taken from Device()
    // earlier.
    java->device_ = std::make_unique<RecordingJavaDevice>(*java->bridge_, Engine::ScreenMetrics::Width(),
                                                          Engine::ScreenMetrics::Height(), 1.0f);
    NativePlugin::UseNativeBase(std::make_unique<AndroidNative>(*java->bridge_, std::move(timers)));
    Engine::HapticsService::UseDevice(std::make_shared<NativeHaptics>());
    return *java;
}

// The JVM and bridge stay up for a later Install.
void DesktopJavaNative::Uninstall() {
    NativePlugin::UseNativeBase(nullptr);
    Engine::HapticsService::UseDevice(nullptr);
}

}  // namespace Norvane::Framework::Native
