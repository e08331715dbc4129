#pragma once
// The final-score panel inside the win screen, as the win screen sees it.
#include <functional>

namespace Tovik {

class IFinalScoreUI {
public:
    virtual ~IFinalScoreUI() = default;
    /// Resets the panel to zero counts and hidden size, and remembers the final values.
    virtual void Prepare(int entityScore, int currentScore) = 0;
    /// Opens the panel, counts up to the remembered values and calls `onComplete` (may be empty) when the
    /// score count is done.
    virtual void Show(std::function<void()> onComplete) = 0;
};

}  // namespace Tovik
