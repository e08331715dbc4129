/*
 * Holds the clips and remembers the last idle choice, which lets repeated state updates leave a
 * playing idle undisturbed.
 */
#pragma once
// Plays a stickman's idle, falling and win clips for its states.
#include <memory>
#include <vector>

#include "combat/avatars/AvatarStateController.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/SceneComponent.h"
#include "engine/di/SignalHub.h"

namespace Engine {
class AnimationPlayer;
}

namespace Tovik_Elimination {

class AvatarAnimation : public Engine::SceneComponent {
public:
    // May be empty; SetIdle then changes nothing.
    std::vector<std::shared_ptr<Engine::AnimationClip>> idleClips;
    std::shared_ptr<Engine::AnimationClip> fallingClip;
    std::shared_ptr<Engine::AnimationClip> winClip;

    static void Describe(Engine::TypeBuilder<AvatarAnimation>& t);
    void Start() override;
    void SetState(AvatarStateController::State state);
    void SetIdle();
    void SetFalling();
    void SetWin();

private:
    Engine::AnimationPlayer* _animationPlayer = nullptr;  // injected
    // Null until the first pick, and kept through falling and winning, so it may name a clip that
    // no longer plays.
    std::shared_ptr<Engine::AnimationClip> _selectedIdleClip;
};

}  // namespace Tovik_Elimination
