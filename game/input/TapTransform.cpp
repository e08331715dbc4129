/*
 * Turns a press on a selectable object into a TapTransformSignal. Input is on from construction,
 * goes off when the level fails or completes, and comes back with the next level start.
 */
#include "game/input/TapTransform.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "game/HapticsManager.h"
#include "game/LevelSignals.h"
#include "game/input/PickingRay.h"
#include "game/input/TapTransformInstaller.h"

namespace Tovik {

void TapTransform::Describe(Engine::TypeBuilder<TapTransform>& t) {
    t.Inject("_selectionLayer", &TapTransform::_selectionLayer);
    t.Inject("_hapticsManager", &TapTransform::_hapticsManager);
    t.Inject("_signalBus", &TapTransform::_signalBus);
    t.Listen<Zelbo::LevelStartSignal, &TapTransform::StartTakingInput>();
    t.Listen<Zelbo::LevelFailSignal, &TapTransform::StopTakingInput>();
    t.Listen<Zelbo::LevelCompleteSignal, &TapTransform::StopTakingInput>();
}

void TapTransform::Initialize() {
    _camera = Engine::Camera::Main();
}

void TapTransform::StartTakingInput() {
    _canTakeInput = true;
}
void TapTransform::StopTakingInput() {
    _canTakeInput = false;
}

void TapTransform::Tick() {
    if (!_canTakeInput || !Engine::Input::PointerDown()) return;
    Engine::RaycastHit hit;
    // The mask is an injected pointer, so injection has to be done before the first press. A miss
    // ends here: no haptic, no signal, and the last picked object stays recorded.
    if (!CastPickingRay(_camera, *_selectionLayer, hit)) return;
    _tapTransform = hit.object;
    if (_hapticsManager) _hapticsManager->PlayHaptic(Zelbo::HapticKind::MediumImpact);
    // Haptics are optional and checked for null, but the signal hub is required.
    _signalBus->Fire(TapTransformInstaller::TapTransformSignal{hit.object});
}

}  // namespace Tovik
