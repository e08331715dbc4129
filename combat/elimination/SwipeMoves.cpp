/*
 * Turns swipe signals into limited moves: Awake checks the wired fields and fills the move count,
 * and OnSwipe spends a move, drives the mover and the display and, on the last move, asks the
 * avatars controller for its delayed fail check. The level signals set the flags that OnSwipe
 * reads, so these only change while the component is subscribed.
 */
#include "combat/elimination/SwipeMoves.h"

#include <stdexcept>

#include "combat/avatars/AvatarsController.h"
#include "combat/elimination/ISwipeMover.h"
#include "engine/core/SceneObject.h"
#include "game/LevelSignals.h"

namespace Tovik_Elimination {

using Swipe = SwipeInputInstaller::SwipeGestureSignal;

void SwipeMoves::Describe(Engine::TypeBuilder<SwipeMoves>& t) {
    t.Inject("_signalBus", &SwipeMoves::_signalBus);
    t.Field("moves", &SwipeMoves::moves);
    t.Field("mover", &SwipeMoves::mover);
    t.Field("movesDisplay", &SwipeMoves::movesDisplay);
    t.Field("avatars", &SwipeMoves::avatars);
}

void SwipeMoves::Awake() {
    const std::string where = "SwipeMoves on '" + Object()->Path() + "'";
    _mover = dynamic_cast<ISwipeMover*>(mover.Get());
    if (!_mover) throw std::invalid_argument(where + ": field 'mover': not set to a pusher or a blade");
    if (!avatars) throw std::invalid_argument(where + ": field 'avatars': not set");
    if (movesDisplay && !movesDisplay->Type()->FindMethod("Reduce"))
        throw std::invalid_argument(where + ": field 'movesDisplay': " + movesDisplay->TypeName() +
                                    " has no operation \"Reduce\"");
    _left = moves;
}

void SwipeMoves::OnEnable() {
    _signalBus->Subscribe<Swipe, &SwipeMoves::OnSwipe>(this);
    _signalBus->Subscribe<Zelbo::LevelStartSignal, &SwipeMoves::LevelStart>(this);
    _signalBus->Subscribe<Zelbo::LevelCompleteSignal, &SwipeMoves::LevelEnd>(this);
    _signalBus->Subscribe<Zelbo::LevelFailSignal, &SwipeMoves::LevelEnd>(this);
}
void SwipeMoves::OnDisable() {
    _signalBus->Unsubscribe<Swipe, &SwipeMoves::OnSwipe>(this);
    _signalBus->Unsubscribe<Zelbo::LevelStartSignal, &SwipeMoves::LevelStart>(this);
    _signalBus->Unsubscribe<Zelbo::LevelCompleteSignal, &SwipeMoves::LevelEnd>(this);
    _signalBus->Unsubscribe<Zelbo::LevelFailSignal, &SwipeMoves::LevelEnd>(this);
}

void SwipeMoves::OnSwipe(const Swipe& swipe) {
    // The reference is tested before the raw _mover pointer, which was taken from it in Awake and
    // would not show that the component is gone.
    if (_over || _left <= 0 || swipe.SwipeDirection == Engine::SwipeKind::None || !mover || _mover->Busy())
        return;
    // LevelStart sets _started through the subscription, so a level already started by another
    // sender gets no second signal.
    if (!_started) _signalBus->Fire(Zelbo::LevelStartSignal{});
    --_left;
    _mover->Move(swipe.SwipeDirection);
    // The cast to void* yields the address of the complete object, whatever its class; Awake has
    // made sure that Reduce exists.
    if (Engine::SceneComponent* display = movesDisplay.Get())
        display->Type()->FindMethod("Reduce")->call(dynamic_cast<void*>(display));
    if (_left == 0)
        if (AvatarsController* a = avatars.Get()) a->CheckFailInvoke();
}

ZELBO_COMPONENT(SwipeMoves, "Tovik_Elimination.SwipeMoves");

}  // namespace Tovik_Elimination
