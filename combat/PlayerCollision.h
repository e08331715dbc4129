#pragma once
// The hero's contacts: dashing into a killable kills it with the dash force and arms the dash trigger
// for half a second; touching one without dashing knocks it over with a smaller force; a jump pad
// bounces the hero up.
#include "engine/core/SceneComponent.h"
#include "engine/di/SignalHub.h"

namespace Engine {
class Rigidbody;
}

namespace Zelbo {

class PlayerAnimation;
class PlayerDash;

class PlayerCollision : public Engine::SceneComponent {
public:
    float playerCollisionForce = 10;
    Engine::Ref<PlayerDash> playerDash;
    float bounceTime = 0.2f;
    float bounceForce = 100;

    static void Describe(Engine::TypeBuilder<PlayerCollision>& t);
    void Awake() override;
    void OnCollisionEnter(const Engine::Contact& collision) override;
    void BounceUp();
    void TurnOffDashTrigger();

private:
    PlayerDash* _playerDash = nullptr;        // injected
    Engine::Rigidbody* _rigidbody = nullptr;  // injected
    Engine::SignalHub* _signalBus = nullptr;  // injected
    PlayerAnimation* _anim = nullptr;
    bool _canBounce = true;
};

}  // namespace Zelbo
