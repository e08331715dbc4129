/*
 * Keeps one device implementation for the whole process and forwards haptic and screen calls to
 * it. Haptic calls pass only when the switch is on and the device reported support; screen queries
 * skip that test. UseNativeBase replaces the implementation for all plugin instances.
 */
#include "framework/native/NativePlugin.h"

#ifdef __ANDROID__
#include "engine/platform/JavaBridge.h"
#include "framework/native/AndroidNative.h"
#else
#include "framework/native/EditorNative.h"
#endif

namespace Norvane::Framework::Native {
namespace {
// A function-local static is built on first use, so the slot does not depend on static
// initialisation order across files.
std::unique_ptr<INativeBase>& NativeBaseSlot() {
    static std::unique_ptr<INativeBase> slot;
    return slot;
}
}  // namespace

INativeBase& NativePlugin::NativeBase() {
    auto& slot = NativeBaseSlot();
    if (!slot) {
#ifdef __ANDROID__
        slot = std::make_unique<AndroidNative>(Engine::JavaBridge::Current());
#else
        slot = std::make_unique<EditorNative>();
#endif
        slot->Initialize();
    }
    return *slot;
}

// Passing null empties the slot, and the next NativeBase() call then creates the platform default.
void NativePlugin::UseNativeBase(std::unique_ptr<INativeBase> nativeBase) {
    NativeBaseSlot() = std::move(nativeBase);
    if (NativeBaseSlot()) NativeBaseSlot()->Initialize();
}

NativePlugin::NativePlugin(ISaveSystem& saveSystem, bool defaultIsOn) : _saveSystem(saveSystem) {
    hapticsEnabled_ = true;
    // Support is asked once and cached, so install the intended implementation before constructing
    // the plugin.
    hapticsSupported_ = NativeBase().HapticSupport();
    // `defaultIsOn` is the fallback handed to the save system with the key.
    hapticsEnabled_ = _saveSystem.GetValue<bool>(_hapticsEnabledKey, defaultIsOn);
}

void NativePlugin::SetHapticsEnabled(bool enabled) {
    hapticsEnabled_ = enabled;
    _saveSystem.SetValue(_hapticsEnabledKey, enabled);
}

void NativePlugin::HapticImpact(HapticImpactFeedback feedbackType) {
    if (Allowed()) NativeBase().HapticImpact(feedbackType);
}

void NativePlugin::HapticNotification(HapticNotificationFeedback feedbackType) {
    if (Allowed()) NativeBase().HapticNotification(feedbackType);
}

void NativePlugin::HapticSelection() {
    if (Allowed()) NativeBase().HapticSelection();
}

void NativePlugin::HapticCancel() {
    if (Allowed()) NativeBase().HapticCancel();
}

int NativePlugin::GetScreenWidth() {
    return NativeBase().GetScreenWidth();
}
int NativePlugin::GetScreenHeight() {
    return NativeBase().GetScreenHeight();
}
int NativePlugin::GetScreenScaleFactor() {
    return NativeBase().GetScreenScaleFactor();
}

}  // namespace Norvane::Framework::Native
