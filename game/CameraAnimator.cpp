/*
 * Passes level signals on to an animation state machine. Describe ties each signal to its handler,
 * and the handlers do nothing when there is no state machine to drive.
 */
#include "game/CameraAnimator.h"

#include "engine/core/SceneObject.h"
#include "game/LevelSignals.h"

namespace Zelbo {

void CameraAnimator::Describe(Engine::TypeBuilder<CameraAnimator>& t) {
    t.Field("cameraAnimator", &CameraAnimator::cameraAnimator);
    t.Inject("_signalBus", &CameraAnimator::_signalBus);
    t.Listen<LevelStartSignal, &CameraAnimator::LevelStart>();
    t.Listen<LevelFailSignal, &CameraAnimator::LevelFail>();
    t.Listen<LevelCompleteSignal, &CameraAnimator::LevelComplete>();
}

void CameraAnimator::Awake() {
    // A reference set in the scene wins; the object's own component is only the fallback.
    if (!cameraAnimator)
        cameraAnimator = Engine::Ref<Engine::AnimationStateMachine>(
            Object()->GetComponent<Engine::AnimationStateMachine>());
}

void CameraAnimator::LevelStart() {
    // Start names a state directly, while win and fail only set a parameter.
    if (auto* a = cameraAnimator.Get()) a->Play("Normal");
}

void CameraAnimator::LevelFail() {
    if (auto* a = cameraAnimator.Get()) a->SetBool("Lose", true);
}

void CameraAnimator::LevelComplete() {
    if (auto* a = cameraAnimator.Get()) a->SetBool("Win", true);
}

ZELBO_COMPONENT(CameraAnimator, "CameraAnimator");

}  // namespace Zelbo
