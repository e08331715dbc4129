#pragma once
// Presentation and progress signals: what the heads-up display, messages, popups, the coin counter and
// the gesture hint show. Firing one while nobody listens is silent.
#include <string>

#include "engine/core/TypeInfo.h"
#include "engine/math/Math.h"
#include "game/GestureType.h"

namespace Zelbo {

/// Level progress as a fraction, 0 at the start and 1 at the goal.
struct ProgressUpdateSignal {
    float Progress = 0;
    static void Describe(Engine::TypeBuilder<ProgressUpdateSignal>& t);
};

/// A short message to show over the game.
struct GameMessageSignal {
    std::string Message;
    Engine::ColorRGBA TextColor{1, 1, 1, 1};
    static void Describe(Engine::TypeBuilder<GameMessageSignal>& t);
};

/// A text popup anchored at a world position.
struct GamePopupSignal {
    Engine::Vec3 WorldPosition{0, 0, 0};
    std::string Message;
    Engine::ColorRGBA TextColor{1, 1, 1, 1};
    static void Describe(Engine::TypeBuilder<GamePopupSignal>& t);
};

/// The stored progress's current score changed.
struct ScoreUpdateSignal {};
/// The stored currency changed or must be shown again.
struct CurrencyUpdateSignal {};
/// The entities done or the entities in total changed.
struct EntityUpdateSignal {};

/// Which gesture hint to show and the pointer's screen position (x, y in pixels, z 0).
struct GameGestureSignal {
    Zelbo::GestureType GestureType = Zelbo::GestureType::None;
    Engine::Vec3 ScreenPosition{0, 0, 0};
    static void Describe(Engine::TypeBuilder<GameGestureSignal>& t);
};

/// Coins were gained at a world position; `CurrencyValue` is the amount.
struct CurrencyAddPopupSignal {
    Engine::Vec3 WorldPosition{0, 0, 0};
    int CurrencyValue = 0;
    static void Describe(Engine::TypeBuilder<CurrencyAddPopupSignal>& t);
};

/// The running character has crossed the finish line.
struct CrossedWinSignal {};

}  // namespace Zelbo
