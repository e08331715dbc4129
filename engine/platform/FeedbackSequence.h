#pragma once
// An authored list of presentation effects (camera shake, screen flash, scale and position punches,
// haptic pulses), played as a whole by the FeedbackPlayer. Stored as a record: {"type":
// "FeedbackSequence", "effects": [{"kind": "CameraShake", "duration": 0.2, "amplitude": 0.3}, ...]}.
#include <string>
#include <vector>

#include "engine/core/TypeInfo.h"
#include "engine/math/Math.h"
#include "engine/platform/HapticsService.h"

namespace Engine {

enum class FeedbackKind { CameraShake, ScreenFlash, ScalePunch, PositionPunch, Haptic };
ZELBO_ENUM_NAMES(FeedbackKind, {FeedbackKind::CameraShake, "CameraShake"},
                 {FeedbackKind::ScreenFlash, "ScreenFlash"}, {FeedbackKind::ScalePunch, "ScalePunch"},
                 {FeedbackKind::PositionPunch, "PositionPunch"}, {FeedbackKind::Haptic, "Haptic"})

/// One effect of a sequence. Shakes move the main camera (the object tagged "MainCamera"); punches
/// act on the object the sequence is played on, or on `target` below it.
struct FeedbackEffect {
    FeedbackKind kind = FeedbackKind::CameraShake;
    float delay = 0;                 ///< Seconds after the sequence starts.
    float duration = 0.2f;           ///< Seconds the effect lasts.
    float amplitude = 0.2f;          ///< Shake and punch distance (world units), scale punch as a fraction.
    float frequency = 25;            ///< Shake oscillations per second.
    Vec3 direction{0, 1, 0};         ///< Axis of a position punch.
    ColorRGBA color{1, 1, 1, 0.6f};  ///< Flash colour; alpha is the flash's strength at its start.
    std::string target;              ///< Path below the played-on object ("" for the object itself).
    HapticKind haptic = HapticKind::LightImpact;
    static void Describe(TypeBuilder<FeedbackEffect>& t);
};

struct FeedbackSequence {
    std::vector<FeedbackEffect> effects;
    /// Runs in real time (so that a shake in slow motion looks as authored) unless false.
    bool unscaledTime = true;
    static void Describe(TypeBuilder<FeedbackSequence>& t);
    /// Seconds until the last effect ends.
    float Length() const;
};

}  // namespace Engine
