#pragma once
// The few easing curves the UI's own animations use (view show and hide, progress bars).
#include "engine/core/FieldCodec.h"

namespace Engine {

enum class UIEase { Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InCirc, OutCirc, InBack, OutBack };

/// Eased progress for t in 0..1 (clamped).
float ApplyEase(UIEase ease, float t);

ZELBO_ENUM_NAMES(UIEase, {UIEase::Linear, "Linear"}, {UIEase::InQuad, "InQuad"}, {UIEase::OutQuad, "OutQuad"},
                 {UIEase::InOutQuad, "InOutQuad"}, {UIEase::InCubic, "InCubic"},
                 {UIEase::OutCubic, "OutCubic"}, {UIEase::InCirc, "InCirc"}, {UIEase::OutCirc, "OutCirc"},
                 {UIEase::InBack, "InBack"}, {UIEase::OutBack, "OutBack"})

}  // namespace Engine
