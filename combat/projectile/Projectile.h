#pragma once
// The hero's slingshot jump: the launch velocity is the pull times pullStrength, the flight time the
// time back to launch height, and the preview points lie on that arc.
#include <utility>
#include <vector>

#include "engine/core/SceneComponent.h"

namespace Engine {
class Rigidbody;
}
namespace Zelbo {
class PlayerAnimation;
struct GameConfig;
}  // namespace Zelbo

namespace Tovik::Projectile {

class IProjectileViewer;

class Projectile : public Engine::SceneComponent {
public:
    Engine::Ref<Engine::Rigidbody> rigid;
    float pullStrength = 1;
    bool showDebug = false;
    int totalIndicators = 10;

    static void Describe(Engine::TypeBuilder<Projectile>& t);
    void Awake() override;

    void CalculateProjectile(Engine::Vec2 input, Engine::Vec3 thisPosition);
    bool IsValidProjectile(Engine::Vec2 input);
    void LoadProjectileData(Engine::Vec2 input, Engine::Vec3 thisPosition);
    void StartProjectile(Engine::Vec2 pullPosition);
    void ShootProjectile();
    void EndProjectile();
    static std::pair<float, float> GetRelativeFinalPosition(float vx, float uy, float t, float g);
    static float GetHeightAtXDistance(float vx, float uy, float g, float x);

    bool CanShoot() const { return _canShoot; }
    void SetCanShoot(bool canShoot) { _canShoot = canShoot; }
    int TotalIndicators() const { return totalIndicators; }
    const std::vector<Engine::Vec3>& PositionsBetween() const { return _positionsBetween; }
    Engine::Vec2 ProjectileVector() const { return _projectileVector; }
    float FlightTime() const { return _time; }
    float XDistance() const { return _xDistance; }
    /// The reversed-input setting of the configuration (false without one).
    bool ReverseInput() const;

private:
    IProjectileViewer* _projectileViewer = nullptr;  // injected
    std::vector<Engine::Vec3> _positionsBetween;
    float _xDistance = 0;
    float _maxHeight = 0;
    Engine::Vec2 _projectileVector{0, 0};
    float _time = 0;
    bool _canShoot = true;
    bool _validProjectile = false;
    Zelbo::PlayerAnimation* _anim = nullptr;
    Zelbo::GameConfig* _gameConfig = nullptr;  // injected
};

}  // namespace Tovik::Projectile
