/*
 * Maps a clamped progress value through a closed-form curve chosen by the enum.
 */
#include "engine/ui/UIEase.h"

#include <cmath>

namespace Engine {

float ApplyEase(UIEase ease, float t) {
    t = Clamp01(t);
    // Sets how far the back curves overshoot: InBack gives about -0.088 at t = 0.5 and OutBack
    // about 1.088, so callers must accept results outside 0..1.
    constexpr float kBack = 1.70158f;
    switch (ease) {
        case UIEase::Linear:
            return t;
        case UIEase::InQuad:
            return t * t;
        case UIEase::OutQuad:
            return t * (2 - t);
        case UIEase::InOutQuad:
            return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        case UIEase::InCubic:
            return t * t * t;
        case UIEase::OutCubic:
            return 1 - (1 - t) * (1 - t) * (1 - t);
        case UIEase::InCirc:
            return 1 - std::sqrt(1 - t * t);
        case UIEase::OutCirc:
            return std::sqrt(1 - (t - 1) * (t - 1));
        case UIEase::InBack:
            return t * t * ((kBack + 1) * t - kBack);
        case UIEase::OutBack: {
            const float u = t - 1;
            return 1 + u * u * ((kBack + 1) * u + kBack);
        }
    }
    // Reached only by a value outside the enum.
    return t;
}

}  // namespace Engine
