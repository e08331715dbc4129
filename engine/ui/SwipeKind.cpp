/*
 * Maps a movement to a swipe direction by rounding its angle to the nearest sector, and maps
 * directions back to unit vectors and names.
 */
#include "engine/ui/SwipeKind.h"

#include <cmath>

namespace Engine {

SwipeKind ClassifySwipe(Vec2 movement, float minDistance, bool diagonals) {
    const float len = glm::length(movement);
    // The first test keeps a zero movement None even when `minDistance` is 0.
    if (len <= 0 || len < minDistance) return SwipeKind::None;
    const float angle = std::atan2(movement.y, movement.x);  // -pi..pi, 0 = right, counter-clockwise
    if (!diagonals) {
        // Rounds to quarter turns from -2 to 2; adding 4 makes the remainder non-negative.
        // Straight down is -1, which becomes 3, and both -2 and 2 become Left.
        const int q = static_cast<int>(std::lround(angle / (kPi * 0.5f)));
        switch ((q + 4) % 4) {
            case 0:
                return SwipeKind::Right;
            case 1:
                return SwipeKind::Up;
            case 2:
                return SwipeKind::Left;
            default:
                return SwipeKind::Down;
        }
    }
    const int sector = static_cast<int>(std::lround(angle / (kPi * 0.25f)));
    // Ordered counter-clockwise from Right, unlike the enum, because the sector is the index: (-3,
    // -3) gives sector -3, index 5, DownLeft.
    static constexpr SwipeKind kSectors[8] = {SwipeKind::Right,  SwipeKind::UpRight,  SwipeKind::Up,
                                              SwipeKind::UpLeft, SwipeKind::Left,     SwipeKind::DownLeft,
                                              SwipeKind::Down,   SwipeKind::DownRight};
    return kSectors[(sector + 8) % 8];
}

Vec2 SwipeVector(SwipeKind kind) {
    // One over the square root of two, so diagonals also have length 1.
    const float d = 0.70710678f;
    switch (kind) {
        case SwipeKind::UpLeft:
            return {-d, d};
        case SwipeKind::Up:
            return {0, 1};
        case SwipeKind::UpRight:
            return {d, d};
        case SwipeKind::Left:
            return {-1, 0};
        case SwipeKind::Right:
            return {1, 0};
        case SwipeKind::DownLeft:
            return {-d, -d};
        case SwipeKind::Down:
            return {0, -1};
        case SwipeKind::DownRight:
            return {d, -d};
        default:
            return {0, 0};
    }
}

const char* SwipeKindName(SwipeKind kind) {
    for (const auto& [value, name] : EngineEnumNames(static_cast<SwipeKind*>(nullptr)))
        if (value == kind) return name;
    return "?";
}

}  // namespace Engine
