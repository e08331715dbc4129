/*
 * Picks the clip for a stickman's state and cross-fades to it on the injected animation player.
 * AvatarStateController sends Idle or Falling through SetState, while the win clip comes from the
 * level-complete signal.
 */
#include "combat/avatars/AvatarAnimation.h"

#include "engine/anim/AnimationPlayer.h"
#include "engine/core/Random.h"
#include "game/LevelSignals.h"

namespace Tovik_Elimination {

void AvatarAnimation::Describe(Engine::TypeBuilder<AvatarAnimation>& t) {
    t.Inject("_animationPlayer", &AvatarAnimation::_animationPlayer);
    t.Field("idleClips", &AvatarAnimation::idleClips);
    t.Field("fallingClip", &AvatarAnimation::fallingClip);
    t.Field("winClip", &AvatarAnimation::winClip);
    t.Listen<Zelbo::LevelCompleteSignal, &AvatarAnimation::SetWin>();
    t.Method("SetIdle", &AvatarAnimation::SetIdle);
    t.Method("SetFalling", &AvatarAnimation::SetFalling);
    t.Method("SetWin", &AvatarAnimation::SetWin);
}

void AvatarAnimation::Start() {
    SetIdle();
}
// Death matches neither branch: AvatarRagdoll takes over the body then.
void AvatarAnimation::SetState(AvatarStateController::State state) {
    if (state == AvatarStateController::State::Falling)
        SetFalling();
    else if (state == AvatarStateController::State::Idle)
        SetIdle();
}

void AvatarAnimation::SetIdle() {
    if (!_animationPlayer || idleClips.empty()) return;
    // The state controller repeats Idle at every grounded check; without this test each one would
    // pick a clip and start a new fade.
    if (_selectedIdleClip && _animationPlayer->IsPlaying(_selectedIdleClip.get())) return;
    // Picked afresh whenever no chosen idle is playing, so the idle after a fall may differ from
    // the one before.
    _selectedIdleClip =
        idleClips[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(idleClips.size())))];
    _animationPlayer->CrossFade(_selectedIdleClip, 0.3f);
}

void AvatarAnimation::SetFalling() {
    if (!_animationPlayer || !fallingClip || _animationPlayer->IsPlaying(fallingClip.get())) return;
    _animationPlayer->CrossFade(fallingClip, 0.3f, 3);
}

void AvatarAnimation::SetWin() {
    if (_animationPlayer && winClip) _animationPlayer->CrossFade(winClip, 0.3f);
}

ZELBO_COMPONENT(AvatarAnimation, "Tovik_Elimination.AvatarAnimation");

}  // namespace Tovik_Elimination
