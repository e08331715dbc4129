#pragma once
// What an elimination level's swipes move (a pusher, a blade): one move per accepted swipe.
#include "engine/ui/SwipeKind.h"

namespace Tovik_Elimination {

class ISwipeMover {
public:
    virtual ~ISwipeMover() = default;
    /// Starts a move in the swipe's direction.
    virtual void Move(Engine::SwipeKind direction) = 0;
    /// True while a move is under way (a swipe then is not taken).
    virtual bool Busy() const = 0;
};

}  // namespace Tovik_Elimination
