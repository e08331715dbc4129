/*
 * Reports taps and drags as signals and moves nothing itself. Tick picks one step per frame: a
 * press may fire a tap signal, a held frame a dragging signal, and a release the end of the drag.
 * Both picking steps cast against the selection layers and then test the hit against the object
 * layers, so an object must be on both to count as one.
 */
#include "game/input/TapDragInput.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "game/HapticsManager.h"
#include "game/LevelSignals.h"
#include "game/input/PickingRay.h"
#include "game/input/TapDragInputInstaller.h"

namespace Tovik {

using Engine::Input;

void TapDragInput::Describe(Engine::TypeBuilder<TapDragInput>& t) {
    // Both masks have the same type, so the ids are what tells their bindings apart.
    t.Inject("_selectionLayer", &TapDragInput::_selectionLayer, "Selection");
    t.Inject("_objectLayer", &TapDragInput::_objectLayer, "Object");
    t.Inject("_hapticsManager", &TapDragInput::_hapticsManager);
    t.Inject("_signalBus", &TapDragInput::_signalBus);
    t.Listen<Zelbo::LevelStartSignal, &TapDragInput::StartTakingInput>();
    t.Listen<Zelbo::LevelFailSignal, &TapDragInput::StopTakingInput>();
    t.Listen<Zelbo::LevelCompleteSignal, &TapDragInput::StopTakingInput>();
}

void TapDragInput::Initialize() {
    _camera = Engine::Camera::Main();
}

void TapDragInput::StartTakingInput() {
    _canTakeInput = true;
}
void TapDragInput::StopTakingInput() {
    _canTakeInput = false;
}

// The three steps exclude each other within a frame. The end signal does not depend on what the
// press hit, so receivers can get it without a tap signal before it.
void TapDragInput::Tick() {
    if (!_canTakeInput) return;
    if (Input::PointerDown())
        TapDown();
    else if (Input::PointerHeld())
        Tap();
    else if (Input::PointerUp())
        _signalBus->Fire(TapDragInputInstaller::DragEndSignal{});
}

void TapDragInput::TapDown() {
    Engine::RaycastHit hit;
    if (!CastPickingRay(_camera, *_selectionLayer, hit)) return;
    // A press on the floor ends here: no pulse, no tap signal, and the last object stays
    // remembered.
    if (!hit.object->InLayerMask(*_objectLayer)) return;
    _tapTransform = hit.object;
    if (_hapticsManager) _hapticsManager->PlayHaptic(Zelbo::HapticKind::MediumImpact);
    _signalBus->Fire(TapDragInputInstaller::TapTransformSignal{hit.object, hit.point});
}

// Casts anew every held frame and is not tied to the pressed object, so sliding from one object
// onto another reports the second. When the ray meets nothing, no signal goes out that frame.
void TapDragInput::Tap() {
    Engine::RaycastHit hit;
    if (!CastPickingRay(_camera, *_selectionLayer, hit)) return;
    if (hit.object->InLayerMask(*_objectLayer)) {
        // Only objects are remembered, so while the finger crosses the floor LastTransform() still
        // gives the object it passed last.
        _tapTransform = hit.object;
        _signalBus->Fire(
            TapDragInputInstaller::DraggingTransformSignal{CursorOver::Object, hit.object, hit.point});
    } else {
        _signalBus->Fire(
            TapDragInputInstaller::DraggingTransformSignal{CursorOver::Floor, hit.object, hit.point});
    }
}

}  // namespace Tovik
