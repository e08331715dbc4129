#pragma once
// The platform haptics service played through the native plugin, as on a phone.
#include "engine/platform/HapticsService.h"

namespace Norvane::Framework::Native {

/// Sends each pulse kind to the registered NativePlugin (so the user's switch and the device's support
/// apply): Selection as a selection tick, Success, Warning and Failure as notifications (Failure as
/// Error), the impacts by weight.
class NativeHaptics : public Engine::HapticsDevice {
public:
    bool Supported() override;
    void Play(Engine::HapticKind kind) override;
};

}  // namespace Norvane::Framework::Native
