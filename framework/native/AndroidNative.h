#pragma once
// Device calls through the Java classes of the native plugin's Java package.
#include <array>
#include <atomic>
#include <memory>

#include "engine/platform/JavaBridge.h"
#include "engine/platform/Timer.h"
#include "framework/native/INativeBase.h"

namespace Norvane::Framework::Native {

/// Haptic pulses and screen metrics over HapticActivityListener and ScreenPropertiesActivityListener.
/// Selection and impact pulses share one 200 ms cooldown; its timer expires on a worker thread and only
/// re-opens an atomic gate.
class AndroidNative : public INativeBase {
public:
    struct HapticProfile {
        int milliseconds;
        int amplitude;
    };

    static constexpr const char* kJavaPackage = "com.norvane.framework.nativeplugin";
    static constexpr std::chrono::milliseconds kCooldown{200};

    explicit AndroidNative(Engine::JavaBridge& bridge,
                           Engine::TimerFactory timerFactory = Engine::ThreadTimer::Make);

    void Initialize() override;
    int GetScreenScaleFactor() override;
    int GetScreenWidth() override;
    int GetScreenHeight() override;
    void HapticNotification(HapticNotificationFeedback type) override;
    void HapticSelection() override;
    void HapticImpact(HapticImpactFeedback type) override;
    bool HapticSupport() override;
    void HapticCancel() override;

    /// Whether a selection or impact pulse may play now.
    static bool CooldownCompleted() { return _cooldownCompleted.load(); }

private:
    void Vibrate(const HapticProfile& hapticProfile);
    bool TryStartCooldown();
    static void CooldownTimerElapsed();

    Engine::JavaBridge& bridge_;
    Engine::TimerFactory timerFactory_;
    Engine::JavaClass _nativeHaptic;
    Engine::JavaClass _nativeScreenProperties;
    std::array<HapticProfile, 3> notificationProfiles{{{10, 85}, {50, 170}, {100, 255}}};
    std::array<HapticProfile, 3> impactProfiles{{{50, 10}, {100, 100}, {150, 255}}};
    HapticProfile selectionProfile{1, 1};
    static std::unique_ptr<Engine::Timer> _cooldownTimer;
    static std::atomic<bool> _cooldownCompleted;
    bool _initialized = false;
    bool _hapticSupport = false;
};

}  // namespace Norvane::Framework::Native
