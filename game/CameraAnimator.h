#pragma once
// Switches the level camera's animation state machine with the level: its "Normal" state at the start,
// the "Win" or "Lose" parameter (and so the authored win or lose camera move) at the end. Neither
// parameter is reset: a new level starts from a freshly loaded camera.
#include "engine/anim/AnimationStateMachine.h"
#include "engine/core/SceneComponent.h"
#include "engine/di/SignalHub.h"

namespace Zelbo {

class CameraAnimator : public Engine::SceneComponent {
public:
    /// The camera's state machine; the one on the same object when left empty.
    Engine::Ref<Engine::AnimationStateMachine> cameraAnimator;

    static void Describe(Engine::TypeBuilder<CameraAnimator>& t);
    void Awake() override;

    void LevelStart();
    void LevelFail();
    void LevelComplete();

private:
    Engine::SignalHub* _signalBus = nullptr;  // injected
};

}  // namespace Zelbo
