/*
 * Turns a held pointer drag into diagonal swipe signals. Tick measures the drag from a remembered
 * start point, fires once the drag is long enough, then freezes detection for a set time. Level
 * signals switch input on and off through _canTakeInput, while the freeze is tracked separately.
 */
#include "game/input/DragSwipeInput.h"

#include <glm/geometric.hpp>

#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Input.h"
#include "game/HapticsManager.h"
#include "game/LevelSignals.h"
#include "game/input/SwipeInputInstaller.h"

namespace Tovik {

using Engine::Input;
using Engine::SwipeKind;
using Engine::Vec2;
using Engine::Vec3;

void DragSwipeInput::Describe(Engine::TypeBuilder<DragSwipeInput>& t) {
    t.Construct(&DragSwipeInput::Construct);
    t.Listen<Zelbo::LevelStartSignal, &DragSwipeInput::StartTakingInput>();
    t.Listen<Zelbo::LevelFailSignal, &DragSwipeInput::StopTakingInput>();
    t.Listen<Zelbo::LevelCompleteSignal, &DragSwipeInput::StopTakingInput>();
}

void DragSwipeInput::Construct(Engine::SignalHub* signalBus, Zelbo::HapticsManager* hapticsManager) {
    _signalBus = signalBus;
    _hapticsManager = hapticsManager;
}

// Input is accepted from initialization on, before any level start signal arrives.
void DragSwipeInput::Initialize() {
    _canTakeInput = true;
}

// The signs of the two components choose the diagonal: (0.6, -0.8) gives DownRight.
SwipeKind DragSwipeInput::Direction(Vec2 dir) {
    if (dir.x < 0 && dir.y < 0) return SwipeKind::DownLeft;
    if (dir.x < 0 && dir.y > 0) return SwipeKind::UpLeft;
    if (dir.x > 0 && dir.y < 0) return SwipeKind::DownRight;
    return SwipeKind::UpRight;
}

namespace {
Vec3 Pointer() {
    const Vec2 p = Input::PointerPosition();
    return {p.x, p.y, 0};
}
}  // namespace

void DragSwipeInput::Tick() {
    if (_inputFrozen) {
        // The pause runs out even while input is stopped.
        _currentFreezeTime += Engine::Time::DeltaTime();
        if (_currentFreezeTime < _swipeFreezeTime) return;
        // The drag restarts from where the pointer is now, so movement made during the pause does
        // not count towards the next swipe.
        _initTouchPosition = Pointer();
        _currentFreezeTime = 0;
        _inputFrozen = false;
    }
    if (!_canTakeInput) return;
    if (Input::PointerDown()) {
        // The haptics manager may be null; the press is then still recorded.
        if (_hapticsManager) _hapticsManager->PlayHaptic(Zelbo::HapticKind::Success);
        _initTouchPosition = Pointer();
    } else if (Input::PointerHeld()) {
        const Vec2 drag = Vec2(Pointer() - _initTouchPosition);
        // The squared length is compared, which saves a square root: a tolerance of 1 needs a drag
        // of more than about 31.6 pixels. With a tolerance of zero or more, this also keeps a zero
        // vector from reaching normalize below.
        if (glm::dot(drag, drag) <= swipeTolerance * 1000) return;
        // Freezing here limits a long held drag to one swipe per pause; it can fire again later
        // without the pointer being released.
        _inputFrozen = true;
        _initTouchPosition = Pointer();
        _signalBus->Fire(SwipeInputInstaller::SwipeGestureSignal{Direction(glm::normalize(drag))});
    }
}

ZELBO_TYPE(DragSwipeInput, "Tovik.DragSwipeInput");

}  // namespace Tovik
