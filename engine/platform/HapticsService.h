#pragma once
// The platform's haptic pulses. On the desktop a connected game controller rumbles (through SDL) where
// there is one; otherwise nothing is felt, and every request still shows in the log at debug level. A
// device installed with UseDevice (a phone's vibrator, reached through the native plugin) takes the
// pulses instead.
#include <memory>
#include <string>

#include "engine/core/FieldCodec.h"

namespace Engine {

/// The kinds of pulse, numbered as the game passes them.
enum class HapticKind {
    Selection = 0,
    Success = 1,
    Warning = 2,
    Failure = 3,
    LightImpact = 4,
    MediumImpact = 5,
    HeavyImpact = 6
};

ZELBO_ENUM_NAMES(HapticKind, {HapticKind::Selection, "Selection"}, {HapticKind::Success, "Success"},
                 {HapticKind::Warning, "Warning"}, {HapticKind::Failure, "Failure"},
                 {HapticKind::LightImpact, "LightImpact"}, {HapticKind::MediumImpact, "MediumImpact"},
                 {HapticKind::HeavyImpact, "HeavyImpact"})

const char* HapticKindName(HapticKind kind);

/// A device that plays the pulses in place of the controller rumble.
class HapticsDevice {
public:
    virtual ~HapticsDevice() = default;
    virtual bool Supported() = 0;
    virtual void Play(HapticKind kind) = 0;
};

class HapticsService {
public:
    /// Sends every later pulse to `device` (nullptr: back to the controller rumble).
    static void UseDevice(std::shared_ptr<HapticsDevice> device);
    /// Whether the device takes haptic requests (the desktop always does; a controller makes them felt).
    static bool Supported();
    /// Plays one pulse of the kind.
    static void Play(HapticKind kind);
    /// Requests played since start-up (for tests and reports).
    static int PlayedCount();
    /// Closes the controller opened for rumble (at shutdown).
    static void Close();
};

}  // namespace Engine
