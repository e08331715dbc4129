/*
 * Answers AndroidNative's Java calls with browser functions, so its profiles and cooldown work
 * unchanged. FindClass accepts two class names, and CallStatic then picks the action by class and
 * method name. Anything unknown is logged and thrown as JavaError. Install connects the bridge,
 * AndroidNative and the haptics service.
 */
#include "framework/native/web/BrowserNative.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include "engine/core/Log.h"
#include "engine/platform/FrameClockTimer.h"
#include "engine/platform/HapticsService.h"
#include "engine/platform/ScreenMetrics.h"
#include "framework/native/AndroidNative.h"
#include "framework/native/NativeHaptics.h"
#include "framework/native/NativePlugin.h"

namespace Norvane::Framework::Native {

namespace {
// These must match the names AndroidNative::Initialize builds from the same package constant.
const std::string kHaptics = std::string(AndroidNative::kJavaPackage) + ".HapticActivityListener";
const std::string kScreen = std::string(AndroidNative::kJavaPackage) + ".ScreenPropertiesActivityListener";

// A missing argument or one that is not an int32_t counts as 0, which makes vibrate do nothing.
int IntArgument(const std::vector<Engine::JavaValue>& args, size_t i) {
    const auto* value = i < args.size() ? std::get_if<int32_t>(&args[i]) : nullptr;
    return value ? *value : 0;
}

[[noreturn]] void Missing(const std::string& what) {
    Engine::Log::Error("Native plugin in the browser: " + what + " does not exist here");
    throw Engine::JavaError(what + " does not exist in the browser");
}
}  // namespace

Engine::JavaClass BrowserDeviceBridge::FindClass(const std::string& qualifiedName) {
    if (qualifiedName != kHaptics && qualifiedName != kScreen) Missing("class " + qualifiedName);
    // There is no Java class to hold, so the handle is null and CallStatic goes by the name alone.
    return {qualifiedName, nullptr};
}

// The requested result type is ignored; each branch must itself return the type its caller reads.
Engine::JavaValue BrowserDeviceBridge::CallStatic(const Engine::JavaClass& cls, const std::string& method,
                                                  Engine::JavaType,
                                                  const std::vector<Engine::JavaValue>& args) {
    if (cls.name == kHaptics) {
        // The browser's vibration has no strength: a pulse of zero strength stays still.
        if (method == "vibrate") {
            const int milliseconds = IntArgument(args, 0);
            // Only the duration reaches the browser: light impact {50, 10} runs 50 ms and heavy
            // {150, 255} runs 150 ms.
            if (IntArgument(args, 1) > 0 && milliseconds > 0)
                EM_ASM(
                    {
                        if (navigator.vibrate) navigator.vibrate($0);
                    },
                    milliseconds);
            return {};
        }
        if (method == "hapticCancel") {
            // A vibration of length 0 stops the one in progress.
            EM_ASM({
                if (navigator.vibrate) navigator.vibrate(0);
            });
            return {};
        }
        // The comparison turns the script's 1 or 0 into a bool, so the JavaValue holds a bool and
        // not an int.
        if (method == "hapticSupported") return EM_ASM_INT({ return navigator.vibrate ? 1 : 0; }) != 0;
    } else if (cls.name == kScreen) {
        if (method == "getScreenWidth") return static_cast<int32_t>(Engine::ScreenMetrics::Width());
        if (method == "getScreenHeight") return static_cast<int32_t>(Engine::ScreenMetrics::Height());
        if (method == "getScreenScaleFactor") return static_cast<float>(emscripten_get_device_pixel_ratio());
    }
    // Unknown methods of both classes end here; Missing never returns, so no value is needed.
    Missing(cls.name + "." + method);
}

void BrowserNative::Install() {
    // Static because the current-bridge pointer and AndroidNative's reference outlive this call.
    static BrowserDeviceBridge bridge;
    Engine::JavaBridge::SetCurrent(&bridge);
    NativePlugin::UseNativeBase(std::make_unique<AndroidNative>(bridge, Engine::FrameClockTimer::Make));
    Engine::HapticsService::UseDevice(std::make_shared<NativeHaptics>());
}

}  // namespace Norvane::Framework::Native
