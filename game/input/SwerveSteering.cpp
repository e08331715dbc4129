/*
 * Gates movement by level signals and computes the sideways step that derived components apply
 * themselves. Their Describe must include this one as a base to get the injection and the
 * listeners.
 */
#include "game/input/SwerveSteering.h"

#include "engine/core/Time.h"
#include "game/LevelSignals.h"
#include "game/input/ISwerveInput.h"

namespace Tovik {

void SwerveSteering::Describe(Engine::TypeBuilder<SwerveSteering>& t) {
    t.Inject("_swerveInput", &SwerveSteering::_swerveInput);
    t.Listen<Zelbo::LevelStartSignal, &SwerveSteering::LevelStart>();
    t.Listen<Zelbo::LevelFailSignal, &SwerveSteering::LevelFail>();
    t.Listen<Zelbo::LevelCompleteSignal, &SwerveSteering::LevelComplete>();
    t.Field("slideSensitivity", &SwerveSteering::slideSensitivity);
}

void SwerveSteering::LevelStart() {
    _canMove = true;
}

void SwerveSteering::LevelFail() {
    _canMove = false;
}

void SwerveSteering::LevelComplete() {
    _canMove = false;
}

float SwerveSteering::Step(float localX, float moveMax) const {
    const float a = _swerveInput->MoveFactor().x * Engine::Time::DeltaTime() * slideSensitivity;
    const float b = localX;
    // With moveMax 2 and a step of 0.2, an object at 1.9 would reach 2.1 and gets 0, while one at
    // 1.7 gets the full 0.2. Landing exactly on the edge is allowed.
    if (b + a > moveMax || b + a < -moveMax) return 0;
    return a;
}

}  // namespace Tovik
