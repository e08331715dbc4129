#pragma once
// The running character's physics controller over the character mover: one velocity per physics step
// from the steering input (sideways by xSpeed, forward by zMoveSpeed), a fixed gravity while airborne and
// a jump, with jump and landing notices for listeners.
#include "engine/physics/CharacterControllerBase.h"

namespace Engine {
class CharacterMover;
class SignalHub;
}  // namespace Engine

namespace Zelbo {
struct GameConfig;
}

namespace Tovik {

class ICharacterInput;

class PlayerController : public Engine::CharacterControllerBase {
public:
    float gravity = 10;
    float jumpSpeed = 10;
    float xSpeed = 20;
    float zMoveSpeed = 30;

    static void Describe(Engine::TypeBuilder<PlayerController>& t);
    void Start() override;
    void FixedUpdate() override;

    Engine::Vec3 GetVelocity() const override { return _lastVelocity; }
    Engine::Vec3 GetMovementVelocity() const override { return _lastVelocity; }
    bool IsGrounded() const override { return _isGrounded; }
    /// Raises the landing notice with the given velocity (for scene events).
    void OnGroundContactRegained(const Engine::Vec3& _collisionVelocity);
    /// Raises the jump notice with the last step's velocity.
    void OnJumpStart();
    /// Right axis × sideways input + forward axis × forward input, normalised when longer than 1.
    Engine::Vec3 CalculateMovementDirection();
    float VerticalSpeed() const { return _currentVerticalSpeed; }

private:
    Zelbo::GameConfig* _gameConfig = nullptr;  // injected, not used
    Engine::CharacterMover* _mover = nullptr;
    float _currentVerticalSpeed = 0;
    bool _isGrounded = false;
    Engine::Vec3 _lastVelocity{0, 0, 0};
    ICharacterInput* _characterInput = nullptr;
    Engine::SceneObject* _tr = nullptr;
    Engine::SignalHub* _signalBus = nullptr;  // injected, not used
};

}  // namespace Tovik
