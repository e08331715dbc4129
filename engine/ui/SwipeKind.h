#pragma once
// The direction code of a recognised swipe.
#include "engine/core/FieldCodec.h"

namespace Engine {

enum class SwipeKind {
    None = 0,
    UpLeft = 1,
    Up = 2,
    UpRight = 3,
    Left = 4,
    Right = 5,
    DownLeft = 6,
    Down = 7,
    DownRight = 8
};
ZELBO_ENUM_NAMES(SwipeKind, {SwipeKind::None, "None"}, {SwipeKind::UpLeft, "UpLeft"}, {SwipeKind::Up, "Up"},
                 {SwipeKind::UpRight, "UpRight"}, {SwipeKind::Left, "Left"}, {SwipeKind::Right, "Right"},
                 {SwipeKind::DownLeft, "DownLeft"}, {SwipeKind::Down, "Down"},
                 {SwipeKind::DownRight, "DownRight"})

/// The direction of a movement (y up): one of eight 45-degree sectors centred on the directions, or
/// with `diagonals` false one of four 90-degree sectors. None when it is shorter than `minDistance`.
SwipeKind ClassifySwipe(Vec2 movement, float minDistance, bool diagonals = true);

const char* SwipeKindName(SwipeKind kind);

/// The unit vector of a direction (y up); zero for None.
Vec2 SwipeVector(SwipeKind kind);

}  // namespace Engine
