/*
 * Each physics step refreshes the ground state, reads the input, updates the vertical speed,
 * handles a jump and hands one combined velocity to the mover. The order matters, because the
 * landing and jump notices report _lastVelocity as the previous step left it. Without a mover the
 * step does nothing; without an input component the character only falls or stands.
 */
#include "mechanics/runner/PlayerController.h"

#include <glm/geometric.hpp>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/di/SignalHub.h"
#include "engine/physics/CharacterMover.h"
#include "game/GameConfig.h"
#include "game/input/ICharacterInput.h"

namespace Tovik {

using Engine::Vec3;

void PlayerController::Describe(Engine::TypeBuilder<PlayerController>& t) {
    t.Inject("_gameConfig", &PlayerController::_gameConfig);
    t.Field("gravity", &PlayerController::gravity);
    t.Field("jumpSpeed", &PlayerController::jumpSpeed);
    t.Field("xSpeed", &PlayerController::xSpeed);
    t.Inject("_signalBus", &PlayerController::_signalBus);
    t.Field("zMoveSpeed", &PlayerController::zMoveSpeed);
    t.Method("OnJumpStart", &PlayerController::OnJumpStart);
}

void PlayerController::Start() {
    _tr = Object();
    _mover = Object()->GetComponent<Engine::CharacterMover>();
    // The first component that implements the input interface wins, so component order decides
    // between several.
    for (const auto& c : Object()->Components())
        if (auto* input = dynamic_cast<ICharacterInput*>(c.get())) {
            _characterInput = input;
            break;
        }
}

void PlayerController::OnGroundContactRegained(const Vec3& _collisionVelocity) {
    OnLand.Raise(_collisionVelocity);
}

void PlayerController::OnJumpStart() {
    OnJump.Raise(_lastVelocity);
}

Vec3 PlayerController::CalculateMovementDirection() {
    if (!_characterInput) return {0, 0, 0};
    Vec3 d = _tr->Right() * _characterInput->GetHorizontalMovementInput() +
             _tr->Forward() * _characterInput->GetVerticalMovementInput();
    // Only longer vectors are shortened: full input on both axes would be 1.41 long, while half
    // input keeps its half speed.
    if (glm::length(d) > 1) d = glm::normalize(d);
    return d;
}

void PlayerController::FixedUpdate() {
    if (!_mover) return;
    _mover->CheckForGround();
    // _lastVelocity still holds the falling speed here, before the grounded branch below clears
    // it. As _isGrounded starts false, a character that begins on the ground also raises this
    // once.
    if (!_isGrounded && _mover->IsGrounded()) OnLand.Raise(_lastVelocity);
    _isGrounded = _mover->IsGrounded();

    const Vec3 d = CalculateMovementDirection();
    const Vec3 h(d.x * xSpeed, d.y, d.z * zMoveSpeed);

    if (!_isGrounded)
        _currentVerticalSpeed -= gravity * Engine::Time::DeltaTime();
    else if (_currentVerticalSpeed <= 0)
        _currentVerticalSpeed = 0;

    if (_characterInput && _isGrounded && _characterInput->IsJumpKeyPressed()) {
        OnJumpStart();
        // Cleared at once so that the sensor range is not extended during take-off. With jumpSpeed
        // and gravity both 10, the rise lasts about one second.
        _isGrounded = false;
        _currentVerticalSpeed = jumpSpeed;
    }

    const Vec3 v = h + _tr->Up() * _currentVerticalSpeed;
    _lastVelocity = v;
    _mover->SetExtendSensorRange(_isGrounded);
    _mover->SetVelocity(v);
}

ZELBO_COMPONENT(PlayerController, "Tovik.PlayerController");

}  // namespace Tovik
