#pragma once
// Desktop stand-in for the device calls.
#include "framework/native/INativeBase.h"

namespace Norvane::Framework::Native {

/// No haptics (but reports support), scale factor 1, the current screen size.
class EditorNative : public INativeBase {
public:
    void Initialize() override {}
    int GetScreenScaleFactor() override { return 1; }
    int GetScreenWidth() override;
    int GetScreenHeight() override;
    void HapticNotification(HapticNotificationFeedback) override {}
    void HapticSelection() override {}
    void HapticImpact(HapticImpactFeedback) override {}
    bool HapticSupport() override { return true; }
    void HapticCancel() override {}
};

}  // namespace Norvane::Framework::Native
