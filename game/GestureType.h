#pragma once
// The gesture-hint kinds that GameGestureSignal carries. The gesture hint view takes this enumeration
// over as its nested GestureType.
#include <utility>
#include <vector>

#include "engine/core/FieldCodec.h"

namespace Zelbo {

enum class GestureType : int {
    None = 0,
    Cursor = 1,
    Tap = 2,
    Drag = 3,
    SwipeUp = 4,
    SwipeDown = 5,
    SwipeLeft = 6,
    SwipeRight = 7
};

ZELBO_ENUM_NAMES(GestureType, {GestureType::None, "None"}, {GestureType::Cursor, "Cursor"},
                 {GestureType::Tap, "Tap"}, {GestureType::Drag, "Drag"}, {GestureType::SwipeUp, "SwipeUp"},
                 {GestureType::SwipeDown, "SwipeDown"}, {GestureType::SwipeLeft, "SwipeLeft"},
                 {GestureType::SwipeRight, "SwipeRight"})

}  // namespace Zelbo
