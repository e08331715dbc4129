/*
 * Moves a grabbed object by casting two kinds of picking ray: one against the selection layers on
 * the press, one against the floor layers while held. The press stores the object and its offset
 * from the hit point, each held frame adds that offset to the floor hit, and the release clears
 * the selection.
 */
#include "game/input/SelectorInput.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "game/HapticsManager.h"
#include "game/LevelSignals.h"
#include "game/input/PickingRay.h"

namespace Tovik {

using Engine::Input;

void SelectorInput::Describe(Engine::TypeBuilder<SelectorInput>& t) {
    t.Construct(&SelectorInput::Construct);
    t.Listen<Zelbo::LevelStartSignal, &SelectorInput::StartTakingInput>();
}

void SelectorInput::Construct(Engine::SignalHub* signalBus, Zelbo::HapticsManager* hapticsManager) {
    _signalBus = signalBus;
    _hapticsManager = hapticsManager;
}

void SelectorInput::Initialize() {
    _camera = Engine::Camera::Main();
}

void SelectorInput::StartTakingInput() {
    _canTakeInput = true;
}

void SelectorInput::Tick() {
    if (!_canTakeInput) return;
    if (Input::PointerDown()) TapDown();
    // Separate tests rather than an else chain: a press that also counts as held can drag in the
    // same frame, after TapDown has set the selection.
    if (Input::PointerHeld() && Tap()) return;
    if (Input::PointerUp()) TapUp();
}

void SelectorInput::TapDown() {
    Engine::RaycastHit hit;
    if (!CastPickingRay(_camera, _selectionLayer, hit)) return;
    // Keeps the object from snapping its origin to the finger: origin x 5 hit at x 4.5 stores 0.5,
    // so a floor hit at x 7 places it at x 7.5.
    _offset = hit.object->Position() - hit.point;
    _selectedTransform = hit.object;
    if (_hapticsManager) _hapticsManager->PlayHaptic(Zelbo::HapticKind::MediumImpact);
}

bool SelectorInput::Tap() {
    Engine::SceneObject* selected = _selectedTransform.Get();
    if (!selected) return true;
    Engine::RaycastHit hit;
    // When the ray misses the floor the object stays where it was and remains selected.
    if (CastPickingRay(_camera, _floorLayer, hit)) {
        const Engine::Vec3 p = hit.point + _offset;
        // Only x and z follow the floor; y is read back from the object, so the offset's height
        // has no effect.
        selected->SetPosition({p.x, selected->Position().y, p.z});
    }
    return false;
}

void SelectorInput::TapUp() {
    _selectedTransform = nullptr;
    if (_hapticsManager) _hapticsManager->PlayHaptic(Zelbo::HapticKind::LightImpact);
}

}  // namespace Tovik
