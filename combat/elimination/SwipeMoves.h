#pragma once
// The moves of a swipe-driven elimination level: each swipe while the mover is idle spends one move
// (the first also starts the level, as a press does on the dash levels), takes one piece off the moves
// display, and after the last move the avatars controller's fail check is scheduled. Swipes after the
// level ends are ignored.
#include <string>

#include "engine/core/SceneComponent.h"
#include "engine/di/SignalHub.h"
#include "game/input/SwipeInputInstaller.h"

namespace Tovik_Elimination {

class AvatarsController;
class ISwipeMover;

class SwipeMoves : public Engine::SceneComponent {
public:
    int moves = 3;
    /// The pusher or blade the swipes move (an ISwipeMover).
    Engine::Ref<Engine::SceneComponent> mover;
    /// Optional: a component whose described operation "Reduce" takes one piece off per move.
    Engine::Ref<Engine::SceneComponent> movesDisplay;
    Engine::Ref<AvatarsController> avatars;

    static void Describe(Engine::TypeBuilder<SwipeMoves>& t);
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnSwipe(const SwipeInputInstaller::SwipeGestureSignal& swipe);
    int MovesLeft() const { return _left; }

private:
    void LevelStart() { _started = true; }
    void LevelEnd() { _over = true; }

    Engine::SignalHub* _signalBus = nullptr;  // injected
    ISwipeMover* _mover = nullptr;
    int _left = 0;
    bool _started = false;
    bool _over = false;
};

}  // namespace Tovik_Elimination
