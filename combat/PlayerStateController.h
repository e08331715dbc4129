#pragma once
// Probes the ground under the hero every physics step and keeps its state: on the ground the gesture
// aims the jump, in the air it aims the dash. Reports landings and ends slow motion on touchdown.
#include "combat/PlayerState.h"
#include "engine/core/SceneComponent.h"
#include "engine/di/SignalHub.h"
#include "engine/physics/RaycastHit.h"

namespace Tovik::Projectile {
class Projectile;
}

namespace Zelbo {

class PlayerAnimation;
class PlayerDash;

class PlayerStateController : public Engine::SceneComponent {
public:
    float rayLength = 1.5f;
    float groundRayLength = 0.5f;
    Engine::LayerMask groundLayer;
    Engine::LayerMask enemyLayer;

    static void Describe(Engine::TypeBuilder<PlayerStateController>& t);
    void Awake() override;
    void FixedUpdate() override;
    PlayerState State() const { return _state; }

private:
    /// The downward sphere cast from 3 units above the feet into `_hitInfo`; true when it finds ground
    /// at or below the feet.
    bool FindGround(const Engine::Vec3& feet, const Engine::Vec3& down);

    Tovik::Projectile::Projectile* _projectile = nullptr;  // injected
    PlayerDash* _dash = nullptr;                           // injected
    PlayerState _state = PlayerState::Grounded;
    PlayerAnimation* _anim = nullptr;
    bool _landing = false;
    Engine::RaycastHit _hitInfo;
    Engine::LayerMask _checkLayer;
    Engine::SignalHub* _signalBus = nullptr;  // injected
};

}  // namespace Zelbo
