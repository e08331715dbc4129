#pragma once
// The finger's sideways steering as one reading: its displacement during the last frame.
#include "engine/math/Math.h"

namespace Tovik {

class ISwerveInput {
public:
    virtual ~ISwerveInput() = default;
    /// Current pointer position minus the previous one, in pixels; zero when the finger is up or still.
    virtual Engine::Vec2 MoveFactor() const = 0;
};

}  // namespace Tovik
