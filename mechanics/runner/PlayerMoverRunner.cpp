/*
 * A flag set by the level signals gates the movement in Update. The object stands still until the
 * start signal, and both a win and a failure stop it.
 */
#include "mechanics/runner/PlayerMoverRunner.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "game/LevelSignals.h"
#include "game/PresentationSignals.h"

namespace Tovik_Runner {

using namespace Zelbo;

void PlayerMoverRunner::Describe(Engine::TypeBuilder<PlayerMoverRunner>& t) {
    t.Field("moveSpeed", &PlayerMoverRunner::moveSpeed);
    t.Listen<LevelStartSignal, &PlayerMoverRunner::StartMove>();
    t.Listen<LevelCompleteSignal, &PlayerMoverRunner::EndMove>();
    t.Listen<LevelFailSignal, &PlayerMoverRunner::EndMove>();
    t.Listen<CrossedWinSignal, &PlayerMoverRunner::CrossedWinCallback>();
}

void PlayerMoverRunner::StartMove() {
    _canMove = true;
}

void PlayerMoverRunner::EndMove() {
    _canMove = false;
}

void PlayerMoverRunner::CrossedWinCallback() {
    // Changes the field itself and is never undone here, so a repeated signal compounds: 10
    // becomes 12.5, then 15.625.
    moveSpeed *= 1.25f;
}

void PlayerMoverRunner::Update() {
    if (!_canMove) return;
    Engine::SceneObject* o = Object();
    // The step is turned by the local rotation and added in the parent's space, so a moving parent
    // carries the runner along. At speed 10 a frame of 0.02 s moves it 0.2 units.
    o->SetLocalPosition(o->LocalPosition() +
                        o->LocalRotation() * Engine::Vec3(0, 0, moveSpeed * Engine::Time::DeltaTime()));
}

ZELBO_COMPONENT(PlayerMoverRunner, "Tovik_Runner.PlayerMoverRunner");

}  // namespace Tovik_Runner
