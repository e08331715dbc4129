#pragma once
// The swerve gesture: while the finger is held, its displacement since the previous frame (the finger
// held still reads zero wherever it went down). Every press asks for a selection pulse. A plain service
// of the level's container, ticked once per frame; it stops at a level's end and resumes at a start.
#include "engine/core/CallbackList.h"
#include "engine/core/TypeInfo.h"
#include "engine/di/ServiceRoles.h"
#include "engine/di/SignalHub.h"
#include "game/input/ISwerveInput.h"

namespace Zelbo {
class HapticsManager;
}

namespace Tovik {

class SwerveInput : public ISwerveInput, public Engine::IInitializable, public Engine::ITickable {
public:
    /// Per-axis dead zone in pixels.
    float slideTolerance = 0;
    Engine::CallbackList<> slideStartEvent;
    Engine::CallbackList<> slideEndEvent;

    static void Describe(Engine::TypeBuilder<SwerveInput>& t);
    void Construct(Zelbo::HapticsManager* hapticsManager);

    void Initialize() override;
    void Tick() override;
    void StartTakingInput();
    void StopTakingInput();

    Engine::Vec2 MoveFactor() const override { return -_moveFactor; }
    bool CanTakeInput() const { return _canTakeInput; }

private:
    Engine::Vec2 _moveFactor{0, 0};
    Zelbo::HapticsManager* _hapticsManager = nullptr;
    bool _canTakeInput = false;
    Engine::Vec3 _previousTouchPosition{0, 0, 0};
};

}  // namespace Tovik
