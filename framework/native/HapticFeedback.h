#pragma once
// Strengths of haptic pulses.
#include <cstdint>

namespace Norvane::Framework::Native {

/// Impact pulse strengths.
enum class HapticImpactFeedback : int32_t { Light = 0, Medium = 1, Heavy = 2 };
/// Notification pulse kinds.
enum class HapticNotificationFeedback : int32_t { Success = 0, Warning = 1, Error = 2 };

}  // namespace Norvane::Framework::Native
