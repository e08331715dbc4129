#pragma once
// Shared helpers of the user-interface scene: the count-up routine every counting label uses, and the
// compact K/M/B form of the coin balance. One per UI scene, bound by its installer.
#include <functional>
#include <string>

#include "engine/core/SceneComponent.h"

namespace Tovik {

class UIUtils : public Engine::SceneComponent {
public:
    /// Counts from `from` to `to` over `duration` seconds of game time: one step when started, one per frame
    /// after. Each step shows from + (to - from) * min(1, t / duration), in single precision, truncated
    /// toward zero; the last step shows exactly `to` and then calls `onComplete`. Run it on the caller.
    Engine::Routine IncrementScore(int from, int to, float duration, std::function<void(int)> onUpdate,
                                   std::function<void()> onComplete);

    /// 999 -> "999", 1000 -> "1.0K", 1250 -> "1.3K", 1000000 -> "1.0M", 2147483647 -> "2.1B".
    static std::string MakeKmb(int num);
};

/// A double written with one decimal the way the "F1" number format does: the value is first taken to
/// 15 significant digits, then the decimal is rounded half away from zero.
std::string FormatOneDecimal(double value);

}  // namespace Tovik
