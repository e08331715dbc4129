#include "framework/native/AndroidNative.h"

#include <cmath>
#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <string>

namespace Norvane::Framework::Native {

std::unique_ptr<Engine::Timer> AndroidNative::_cooldownTimer;
std::atomic<bool> AndroidNative::_cooldownCompleted{true};

AndroidNative::AndroidNative(Engine::JavaBridge& bridge, Engine::TimerFactory timerFactory)
    : bridge_(bridge), timerFactory_(std::move(timerFactory)) {}

void AndroidNative::Initialize() {
    const std::string package = kJavaPackage;
    _nativeHaptic = bridge_.FindClass(package + ".HapticActivityListener");
    _nativeScreenProperties = bridge_.FindClass(package + ".ScreenPropertiesActivityListener");
    // A replaced timer can no longer re-open the gate, so a new one starts with it open.
    _cooldownTimer.reset();
    _cooldownCompleted = true;
    _cooldownTimer = timerFactory_(kCooldown);
    _cooldownTimer->SetElapsedHandler(&AndroidNative::CooldownTimerElapsed);
}

int AndroidNative::GetScreenWidth() {
    return bridge_.CallStaticInt(_nativeScreenProperties, "getScreenWidth");
}

int AndroidNative::GetScreenHeight() {
    return bridge_.CallStaticInt(_nativeScreenProperties, "getScreenHeight");
}

int AndroidNative::GetScreenScaleFactor() {
    return static_cast<int>(
        std::nearbyint(bridge_.CallStaticFloat(_nativeScreenProperties, "getScreenScaleFactor")));
}

namespace {
/// The profile of an enumeration value; a value outside the table (a cast from bad data) is an error.
template <class Table, class Enum>
const AndroidNative::HapticProfile& ProfileOf(const Table& table, Enum type, const char* what) {
    const auto index = static_cast<int64_t>(type);
    if (index < 0 || index >= static_cast<int64_t>(std::size(table)))
        throw std::out_of_range(std::string(what) + " " + std::to_string(index) + " has no haptic profile");
    return table[static_cast<size_t>(index)];
}
}  // namespace

void AndroidNative::HapticNotification(HapticNotificationFeedback type) {
    Vibrate(ProfileOf(notificationProfiles, type, "HapticNotificationFeedback"));
}

bool AndroidNative::TryStartCooldown() {
    // Only the main thread closes the gate; the timer thread only opens it.
    if (!_cooldownCompleted.load()) return false;
    // Close first, then start: an expiry can then never be overwritten by the close.
    _cooldownCompleted = false;
    _cooldownTimer->Start();
    return true;
}

void AndroidNative::HapticSelection() {
    if (TryStartCooldown()) Vibrate(selectionProfile);
}

void AndroidNative::HapticImpact(HapticImpactFeedback type) {
    const auto& profile = ProfileOf(impactProfiles, type, "HapticImpactFeedback");
    if (TryStartCooldown()) Vibrate(profile);
}

void AndroidNative::Vibrate(const HapticProfile& hapticProfile) {
    bridge_.CallStaticVoid(_nativeHaptic, "vibrate", {hapticProfile.milliseconds, hapticProfile.amplitude});
}

bool AndroidNative::HapticSupport() {
    if (!_initialized) {
        _initialized = true;
        _hapticSupport = bridge_.CallStaticBool(_nativeHaptic, "hapticSupported");
    }
    return _hapticSupport;
}

void AndroidNative::HapticCancel() {
    bridge_.CallStaticVoid(_nativeHaptic, "hapticCancel");
}

void AndroidNative::CooldownTimerElapsed() {
    if (_cooldownTimer) _cooldownTimer->Stop();
    _cooldownCompleted = true;
}

}  // namespace Norvane::Framework::Native
