/*
 * Runs a press, pull and release state machine from Tick, which reads the pointer once a frame and
 * takes one branch. The press position is the fixed anchor against which later held frames are
 * measured, so a pull is a total displacement and not a per-frame one. Callback lists are told
 * first, then the matching cursor gesture goes out on the signal hub. Level signals open and close
 * the gate that Tick checks first.
 */
#include "game/input/PullReleaseInput.h"

#include <glm/geometric.hpp>

#include "engine/core/TypeRegistry.h"
#include "engine/input/Input.h"
#include "engine/ui/UISystem.h"
#include "game/HapticsManager.h"
#include "game/LevelSignals.h"
#include "game/PresentationSignals.h"

namespace Tovik {

using Engine::Input;
using Engine::Vec2;
using Engine::Vec3;

void PullReleaseInput::Describe(Engine::TypeBuilder<PullReleaseInput>& t) {
    t.Construct(&PullReleaseInput::Construct);
    t.Construct(&PullReleaseInput::InjectMinDistance);
    t.Listen<Zelbo::LevelStartSignal, &PullReleaseInput::StartTakingInput>();
    t.Listen<Zelbo::LevelFailSignal, &PullReleaseInput::StopTakingInput>();
    t.Listen<Zelbo::LevelCompleteSignal, &PullReleaseInput::StopTakingInput>();
}

void PullReleaseInput::Construct(Engine::SignalHub* signalBus, Zelbo::HapticsManager* hapticsManager) {
    _signalBus = signalBus;
    _hapticsManager = hapticsManager;
}

// Runs as a second injected constructor beside Construct; with no float bound for it, the pointer
// is null and the default of 1 pixel stays.
void PullReleaseInput::InjectMinDistance(float* minDistance) {
    if (minDistance) _minDistance = *minDistance;
}

// Input is open before any level start signal, because the first press is what may fire that
// signal.
void PullReleaseInput::Initialize() {
    _canTakeInput = true;
}

void PullReleaseInput::StartTakingInput() {
    _levelStarted = true;
    _canTakeInput = true;
}

void PullReleaseInput::StopTakingInput() {
    _canTakeInput = false;
}

namespace {
Vec3 PointerPosition3() {
    const Vec2 p = Input::PointerPosition();
    return {p.x, p.y, 0};
}
}  // namespace

void PullReleaseInput::Tick() {
    if (!_canTakeInput) return;
    if (Input::PointerDown()) {
        // Before the level starts, a press on one of the start screen's buttons (PLAY, the speaker) is
        // the button's alone: it neither starts the level nor a pull.
        Engine::UISystem* ui = Engine::UISystem::Current();
        // Evaluated afresh on every press, so a flag left from an earlier press cannot swallow
        // this one. Once _levelStarted is true nothing here clears it, and buttons are no longer
        // checked.
        _buttonPress = !_levelStarted && ui && ui->IsOverButton(Input::PointerPosition());
        if (_buttonPress) return;
        if (!_levelStarted) {
            _signalBus->Fire(Zelbo::LevelStartSignal{});
            _levelStarted = true;
        }
        if (_hapticsManager) _hapticsManager->PlayHaptic(Zelbo::HapticKind::Selection);
        _previousTouchPosition = PointerPosition3();
        if (!PullStartEvent.Empty()) PullStartEvent.Invoke(Vec2(_previousTouchPosition));
        // Swallows the rest of a button press up to its release; without this branch the held
        // frames would pull from an old anchor and the release would reach listeners that saw no
        // start.
        _signalBus->Fire(Zelbo::GameGestureSignal{Zelbo::GestureType::Cursor, PointerPosition3()});
    } else if (_buttonPress) {
        if (Input::PointerUp()) _buttonPress = false;
    } else if (Input::PointerHeld()) {
        const Vec3 current = PointerPosition3();
        // Stored as press minus finger, the opposite sign to MoveFactor(): a press at (100, 200)
        // dragged to (130, 200) stores (-30, 0), while MoveFactor() gives (30, 0).
        _moveFactor = Vec2(_previousTouchPosition - current);
        // Inside the dead zone listeners hear nothing, though _moveFactor is already updated; a
        // pull of exactly _minDistance passes.
        if (glm::length(_moveFactor) < _minDistance) return;
        if (!PullingEvent.Empty()) PullingEvent.Invoke(Vec2(current), _moveFactor);
        _signalBus->Fire(Zelbo::GameGestureSignal{Zelbo::GestureType::Cursor, current});
    } else if (Input::PointerUp()) {
        const Vec3 current = PointerPosition3();
        if (!ReleaseEvent.Empty()) ReleaseEvent.Invoke(Vec2(current));
        // Cleared only after ReleaseEvent, so its listeners can still read the final pull through
        // MoveFactor().
        _moveFactor = Vec2(0, 0);
        _signalBus->Fire(Zelbo::GameGestureSignal{Zelbo::GestureType::None, current});
    }
}

ZELBO_TYPE(PullReleaseInput, "Tovik.PullReleaseInput");

}  // namespace Tovik
