#pragma once
// The one-finger pull-and-release gesture: press, pull (press point minus finger) and release reach the
// listeners through three callback lists; every press asks for a selection pulse, the cursor hint
// follows the finger, and the first press starts the level when nothing else has. A plain service of
// the level's container, ticked once per frame.
#include "engine/core/CallbackList.h"
#include "engine/core/TypeInfo.h"
#include "engine/di/ServiceRoles.h"
#include "engine/di/SignalHub.h"
#include "engine/math/Math.h"

namespace Zelbo {
class HapticsManager;
}

namespace Tovik {

class PullReleaseInput : public Engine::IInitializable, public Engine::ITickable {
public:
    Engine::CallbackList<Engine::Vec2> PullStartEvent;
    Engine::CallbackList<Engine::Vec2, Engine::Vec2> PullingEvent;
    Engine::CallbackList<Engine::Vec2> ReleaseEvent;

    static void Describe(Engine::TypeBuilder<PullReleaseInput>& t);
    void Construct(Engine::SignalHub* signalBus, Zelbo::HapticsManager* hapticsManager);

    void Initialize() override;
    void Tick() override;
    void StartTakingInput();
    void StopTakingInput();

    /// The finger's position minus the press position.
    Engine::Vec2 MoveFactor() const { return -_moveFactor; }
    float MinDistance() const { return _minDistance; }
    bool CanTakeInput() const { return _canTakeInput; }
    bool LevelStarted() const { return _levelStarted; }

private:
    void InjectMinDistance(float* minDistance);

    float _minDistance = 1.0f;
    Engine::Vec2 _moveFactor{0, 0};
    Engine::SignalHub* _signalBus = nullptr;
    Zelbo::HapticsManager* _hapticsManager = nullptr;
    bool _canTakeInput = false;
    Engine::Vec3 _previousTouchPosition{0, 0, 0};
    bool _levelStarted = false;
    bool _buttonPress = false;  // the press being held went to a start-screen button
};

}  // namespace Tovik
