#pragma once
// Samples the ground under a stickman ten times a second (with a random phase) and moves it between
// Idle, Falling and Death: a fall longer than fallDeathTime kills at the next touchdown.
#include <cstdint>

#include "engine/core/SceneComponent.h"

namespace Zelbo {
struct GameConfig;
}

namespace Tovik_Elimination {

class AvatarAnimation;
class AvatarRagdoll;

class AvatarStateController : public Engine::SceneComponent {
public:
    enum class State : int32_t { Idle = 0, Falling = 1, Death = 2 };

    Engine::LayerMask groundLayer;
    Engine::Vec3 raycastStartOffsetPoint{0, 0, 0};
    float raycastLength = 1;
    float avatarCheckRate = 0.1f;
    float fallDeathTime = 0.4f;

    static void Describe(Engine::TypeBuilder<AvatarStateController>& t);
    void Start() override;
    void Update() override;

    State AvatarState() const { return _avatarState; }
    void SetAvatarState(State state);
    void CheckState();
    bool IsGrounded();

private:
    Zelbo::GameConfig* _gameConfig = nullptr;     // injected
    AvatarAnimation* _avatarAnimation = nullptr;  // injected
    AvatarRagdoll* _avatarRagdoll = nullptr;      // injected
    float _fallTime = 0;
    float _gameTime = 0;
    bool _deathOnNextLand = false;
    State _avatarState = State::Idle;
};

}  // namespace Tovik_Elimination
