#pragma once
// Easing curves of the tweening service: each maps the normalised time 0..1 of a tween to its progress
// (0 at the start, 1 at the end; back and elastic curves overshoot in between).
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/FieldCodec.h"

namespace Engine {

enum class Ease : uint8_t {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

ZELBO_ENUM_NAMES(Ease, {Ease::Linear, "Linear"}, {Ease::InSine, "InSine"}, {Ease::OutSine, "OutSine"},
                 {Ease::InOutSine, "InOutSine"}, {Ease::InQuad, "InQuad"}, {Ease::OutQuad, "OutQuad"},
                 {Ease::InOutQuad, "InOutQuad"}, {Ease::InCubic, "InCubic"}, {Ease::OutCubic, "OutCubic"},
                 {Ease::InOutCubic, "InOutCubic"}, {Ease::InQuart, "InQuart"}, {Ease::OutQuart, "OutQuart"},
                 {Ease::InOutQuart, "InOutQuart"}, {Ease::InQuint, "InQuint"}, {Ease::OutQuint, "OutQuint"},
                 {Ease::InOutQuint, "InOutQuint"}, {Ease::InExpo, "InExpo"}, {Ease::OutExpo, "OutExpo"},
                 {Ease::InOutExpo, "InOutExpo"}, {Ease::InCirc, "InCirc"}, {Ease::OutCirc, "OutCirc"},
                 {Ease::InOutCirc, "InOutCirc"}, {Ease::InBack, "InBack"}, {Ease::OutBack, "OutBack"},
                 {Ease::InOutBack, "InOutBack"}, {Ease::InElastic, "InElastic"},
                 {Ease::OutElastic, "OutElastic"}, {Ease::InOutElastic, "InOutElastic"},
                 {Ease::InBounce, "InBounce"}, {Ease::OutBounce, "OutBounce"},
                 {Ease::InOutBounce, "InOutBounce"})

/// How a tween with more than one loop plays its later loops.
enum class LoopType : uint8_t {
    Restart,      // every loop starts again from the start value
    Yoyo,         // odd loops play forward, even loops play backward
    Incremental,  // every loop continues from where the previous one ended, by the same change
};

ZELBO_ENUM_NAMES(LoopType, {LoopType::Restart, "Restart"}, {LoopType::Yoyo, "Yoyo"},
                 {LoopType::Incremental, "Incremental"})

/// Progress of `ease` at normalised time `t` (0..1).
float EaseValue(Ease ease, float t);

}  // namespace Engine
