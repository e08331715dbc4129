#pragma once
// What the swerve consumers share: the swerve reading and the hub by injection, moving only between a
// level's start and its end, and the steering step inside a band.
#include "engine/core/SceneComponent.h"
#include "engine/di/SignalHub.h"

namespace Tovik {

class ISwerveInput;

class SwerveSteering : public Engine::SceneComponent {
public:
    float slideSensitivity = 0.5f;

    static void Describe(Engine::TypeBuilder<SwerveSteering>& t);
    void LevelStart();
    void LevelFail();
    void LevelComplete();
    bool CanMove() const { return _canMove; }

protected:
    /// This frame's (or physics step's) sideways step for an object at local x `localX`: the finger's
    /// x movement × the delta time × the sensitivity, or 0 when it would leave [-moveMax, moveMax]
    /// (refused whole, not clamped onto the edge).
    float Step(float localX, float moveMax) const;

    ISwerveInput* _swerveInput = nullptr;
    bool _canMove = false;
};

}  // namespace Tovik
