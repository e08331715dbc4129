/*
 * On a press after the level has started, casts a picking ray through the main camera and stores
 * the hit object's position, which others read through TouchPoint().
 */
#include "game/input/TapPosition.h"

#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "game/HapticsManager.h"
#include "game/LevelSignals.h"
#include "game/input/PickingRay.h"

namespace Tovik {

void TapPosition::Describe(Engine::TypeBuilder<TapPosition>& t) {
    t.Inject("_hapticsManager", &TapPosition::_hapticsManager);
    t.Inject("_signalBus", &TapPosition::_signalBus);
    t.Listen<Zelbo::LevelStartSignal, &TapPosition::StartTakingInput>();
}

void TapPosition::Initialize() {
    _camera = Engine::Camera::Main();
}

void TapPosition::StartTakingInput() {
    _canTakeInput = true;
}

void TapPosition::Tick() {
    if (!_canTakeInput || !Engine::Input::PointerDown()) return;
    Engine::RaycastHit hit;
    // A press that hits nothing gives no haptic and leaves the earlier point in place.
    if (!CastPickingRay(_camera, selectionLayer, hit)) return;
    // Takes the object's position, not the hit point, so presses on two corners of a still object
    // record the same value.
    _touchPoint = hit.object->Position();
    if (_hapticsManager) _hapticsManager->PlayHaptic(Zelbo::HapticKind::MediumImpact);
}

}  // namespace Tovik
