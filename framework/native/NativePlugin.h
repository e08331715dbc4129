#pragma once
// The framework's door to device services: haptic pulses behind the user's switch, and screen metrics.
#include <memory>

#include "framework/ISaveSystem.h"
#include "framework/native/INativeBase.h"

namespace Norvane::Framework::Native {

/// Registered by start-up. The haptics switch is kept in the save file under "hapticsEnabled".
class NativePlugin {
public:
    static constexpr const char* _hapticsEnabledKey = "hapticsEnabled";

    NativePlugin(ISaveSystem& saveSystem, bool defaultIsOn);

    /// The user's switch; writing it here changes it for this process only.
    bool HapticsEnabled() const { return hapticsEnabled_; }
    void HapticsEnabled(bool value) { hapticsEnabled_ = value; }
    bool HapticsSupported() const { return hapticsSupported_; }

    /// Changes the switch and stores it.
    void SetHapticsEnabled(bool enabled);
    void HapticImpact(HapticImpactFeedback feedbackType);
    void HapticNotification(HapticNotificationFeedback feedbackType);
    void HapticSelection();
    void HapticCancel();
    int GetScreenWidth();
    int GetScreenHeight();
    int GetScreenScaleFactor();

    /// The class-wide device implementation, created on first use (AndroidNative on Android, else
    /// EditorNative) and initialised.
    static INativeBase& NativeBase();
    /// Installs another device implementation (initialising it); for platforms and tests.
    static void UseNativeBase(std::unique_ptr<INativeBase> nativeBase);

private:
    bool Allowed() const { return hapticsEnabled_ && hapticsSupported_; }

    ISaveSystem& _saveSystem;
    bool hapticsEnabled_ = true;
    bool hapticsSupported_ = false;
};

}  // namespace Norvane::Framework::Native
