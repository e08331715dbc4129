/*
 * Converts pointer positions into a per-frame displacement that consumers poll through
 * MoveFactor(), with callbacks for the start and end of a slide. Each held frame measures against
 * the position saved by the frame before and then saves its own. Level signals switch the reading
 * on and off, and it is already on after Initialize.
 */
#include "game/input/SwerveInput.h"

#include <cmath>

#include "engine/core/TypeRegistry.h"
#include "engine/input/Input.h"
#include "game/HapticsManager.h"
#include "game/LevelSignals.h"

namespace Tovik {

using Engine::Input;

void SwerveInput::Describe(Engine::TypeBuilder<SwerveInput>& t) {
    t.Construct(&SwerveInput::Construct);
    t.Listen<Zelbo::LevelStartSignal, &SwerveInput::StartTakingInput>();
    t.Listen<Zelbo::LevelFailSignal, &SwerveInput::StopTakingInput>();
    t.Listen<Zelbo::LevelCompleteSignal, &SwerveInput::StopTakingInput>();
}

void SwerveInput::Construct(Zelbo::HapticsManager* hapticsManager) {
    _hapticsManager = hapticsManager;
}

void SwerveInput::Initialize() {
    _canTakeInput = true;
}

void SwerveInput::StartTakingInput() {
    _canTakeInput = true;
}

void SwerveInput::StopTakingInput() {
    _canTakeInput = false;
}

void SwerveInput::Tick() {
    if (!_canTakeInput) return;
    if (Input::PointerDown()) {
        if (!slideStartEvent.Empty()) slideStartEvent.Invoke();
        if (_hapticsManager) _hapticsManager->PlayHaptic(Zelbo::HapticKind::Selection);
        // Only the anchor is set on the press, so the first held frame measures from the touch
        // point and not from where the last slide ended.
        const Engine::Vec2 p = Input::PointerPosition();
        _previousTouchPosition = {p.x, p.y, 0};
    } else if (Input::PointerHeld()) {
        const Engine::Vec2 p = Input::PointerPosition();
        const float dx = _previousTouchPosition.x - p.x;
        const float dy = _previousTouchPosition.y - p.y;
        // Each axis is filtered alone, and a move equal to the tolerance counts as none. With
        // tolerance 5, going from (100, 50) to (112, 47) stores (-12, 0), which MoveFactor()
        // returns as (12, 0).
        _moveFactor = {std::abs(dx) > slideTolerance ? dx : 0.0f, std::abs(dy) > slideTolerance ? dy : 0.0f};
        // The anchor advances even when the move was filtered out, so small moves do not add up: 4
        // pixels a frame under tolerance 5 keeps reading zero.
        _previousTouchPosition = {p.x, p.y, 0};
    } else if (Input::PointerUp()) {
        if (!slideEndEvent.Empty()) slideEndEvent.Invoke();
        _moveFactor = {0, 0};
    }
}

ZELBO_TYPE(SwerveInput, "Tovik.SwerveInput");

}  // namespace Tovik
