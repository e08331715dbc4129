#pragma once
// The device calls behind the native plugin.
#include "framework/native/HapticFeedback.h"

namespace Norvane::Framework::Native {

/// One implementation per platform: AndroidNative on devices, EditorNative on desktop.
class INativeBase {
public:
    virtual ~INativeBase() = default;
    virtual void Initialize() = 0;
    virtual int GetScreenScaleFactor() = 0;
    virtual int GetScreenWidth() = 0;
    virtual int GetScreenHeight() = 0;
    virtual void HapticNotification(HapticNotificationFeedback type) = 0;
    virtual void HapticSelection() = 0;
    virtual void HapticImpact(HapticImpactFeedback type) = 0;
    virtual bool HapticSupport() = 0;
    virtual void HapticCancel() = 0;
};

}  // namespace Norvane::Framework::Native
