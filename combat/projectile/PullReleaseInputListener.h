#pragma once
// Takes the pull-release gesture for the ground jump: applies the pull thresholds (squared pixels),
// drives the launcher and its preview, and fires the projectile aiming signals while grounded.
#include "engine/core/SceneComponent.h"
#include "engine/di/SignalHub.h"

namespace Tovik {
class PullReleaseInput;
}
namespace Zelbo {
class PlayerAnimation;
class PlayerStateController;
struct GameConfig;
}  // namespace Zelbo

namespace Tovik::Projectile {

class IProjectileViewer;
class Projectile;

class PullReleaseInputListener : public Engine::SceneComponent {
public:
    Engine::Ref<Engine::SceneObject> projectileCenter;
    float minDistance = 100;
    float maxDistance = 1500;

    static void Describe(Engine::TypeBuilder<PullReleaseInputListener>& t);
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void StartCalculation(Engine::Vec2 position);
    void Calculate(Engine::Vec2 vector2, Engine::Vec2 moveFactor);
    void Shoot(Engine::Vec2 releasePosition);

private:
    bool DirectionValid(Engine::Vec2 moveFactor) const;
    Engine::Vec3 CenterPosition() const;

    Zelbo::PlayerStateController* _playerStateController = nullptr;  // injected
    IProjectileViewer* _projectileViewer = nullptr;                  // injected
    Projectile* _projectile = nullptr;                               // injected
    Tovik::PullReleaseInput* _pullReleaseInput = nullptr;            // injected
    Engine::SignalHub* _signalBus = nullptr;                         // injected
    Zelbo::PlayerAnimation* _anim = nullptr;
    Engine::Vec2 _anchorPos{0, 0};
    bool _calculationStarted = false;
    Engine::Vec2 _lastMoveFactor{0, 0};
    bool _validProjectile = false;
    Zelbo::GameConfig* _gameConfig = nullptr;  // injected
    float _dist = 0;
};

}  // namespace Tovik::Projectile
