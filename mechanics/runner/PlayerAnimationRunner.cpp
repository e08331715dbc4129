#include "mechanics/runner/PlayerAnimationRunner.h"

#include "engine/anim/AnimationPlayer.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/ActiveRagdoll.h"
#include "game/LevelSignals.h"

namespace Tovik_Runner {

using namespace Zelbo;

constexpr float kFade = 0.3f;

void PlayerAnimationRunner::Describe(Engine::TypeBuilder<PlayerAnimationRunner>& t) {
    t.Field("ragdoll", &PlayerAnimationRunner::ragdoll);
    t.Field("idle", &PlayerAnimationRunner::idle);
    t.Field("win", &PlayerAnimationRunner::win);
    t.Field("running", &PlayerAnimationRunner::running);
    t.Field("runSpeed", &PlayerAnimationRunner::runSpeed);
    t.Inject("_animationPlayer", &PlayerAnimationRunner::_animationPlayer);
    t.Inject("_signalBus", &PlayerAnimationRunner::_signalBus);
}

void PlayerAnimationRunner::Start() {
    _animationPlayer->CrossFade(idle, kFade);
}

void PlayerAnimationRunner::OnEnable() {
    _signalBus->Subscribe<LevelStartSignal>(this, &PlayerAnimationRunner::SetRunning);
    _signalBus->Subscribe<LevelFailSignal>(this, &PlayerAnimationRunner::SetDead);
    _signalBus->Subscribe<LevelCompleteSignal>(this, &PlayerAnimationRunner::SetWin);
}

void PlayerAnimationRunner::OnDisable() {
    _signalBus->Unsubscribe<LevelStartSignal>(this, &PlayerAnimationRunner::SetRunning);
    _signalBus->Unsubscribe<LevelFailSignal>(this, &PlayerAnimationRunner::SetDead);
    _signalBus->Unsubscribe<LevelCompleteSignal>(this, &PlayerAnimationRunner::SetWin);
}

void PlayerAnimationRunner::SetRunning() {
    _animationPlayer->CrossFade(running, kFade, runSpeed);
}

void PlayerAnimationRunner::SetWin() {
    _animationPlayer->CrossFade(win, kFade, 1.5f);
}

void PlayerAnimationRunner::SetDead() {
    Engine::ActiveRagdoll* r = ragdoll.Get();
    if (!r) return;
    r->SetDead();
    // The bones are a free ragdoll now: the clips must not pose them any more.
    _animationPlayer->SetEnabled(false);
}

ZELBO_COMPONENT(PlayerAnimationRunner, "Tovik_Runner.PlayerAnimationRunner");

}  // namespace Tovik_Runner
