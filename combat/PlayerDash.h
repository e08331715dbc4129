#pragma once
// The hero's air dash: in the air a press slows the game to a crawl and shows an arrow, the pull turns
// it, and the release restores normal time and drives the hero in a straight line at dashSpeed for
// dashDuration with gravity off, then stops it dead. The arrow reaches as far as the dash will carry the
// hero, or to the first thing its body would touch on the way, and the stickman there is marked.
#include <memory>
#include <vector>

#include "engine/core/SceneComponent.h"
#include "engine/di/SignalHub.h"

namespace Engine {
class MeshRenderer;
class Rigidbody;
class Texture;
}  // namespace Engine

namespace Tovik {
class PullReleaseInput;
}

namespace Zelbo {

class DashTrigger;
class StrikeMark;

class PlayerDash : public Engine::SceneComponent {
public:
    float playerDashForce = 50;
    Engine::ColorRGBA dashColor{0, 1, 1, 1};
    Engine::Ref<Engine::MeshRenderer> _meshRenderer;
    Engine::Ref<Engine::Rigidbody> rigid;
    float dashSpeed = 10;
    float dashDuration = 0.2f;
    Engine::Ref<Engine::SceneObject> arrowHead;
    Engine::Ref<Engine::SceneObject> dashParticleParent;
    float dashTimeScale = 0.05f;
    /// The arrow's length at scale 1, from the hero's centre to the tip, so it can be stretched to the reach.
    float arrowLength = 1.625f;
    std::shared_ptr<Engine::Texture> normalTex;
    std::shared_ptr<Engine::Texture> dashTex;

    static void Describe(Engine::TypeBuilder<PlayerDash>& t);
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;

    DashTrigger* GetDashTrigger() const { return _dashTrigger; }
    bool InDash() const { return _inDash; }
    bool Dashing() const { return _dashing; }
    Engine::Vec2 Input() const { return _input; }
    bool CanDash() const { return _canDash; }
    void SetCanDash(bool canDash) { _canDash = canDash; }
    float PlayerDashForce() const { return playerDashForce; }

    void AimStart(Engine::Vec2 pos);
    void Aiming(Engine::Vec2 pos, Engine::Vec2 input);
    void AimEndShoot(Engine::Vec2 pos);
    void Dash(const Engine::Vec3& direction, float duration);
    void TurnOffDashPhysics();
    void HideDashVisuals();
    void HidePreDashVisuals();
    /// A level that ends during the aim ends its slow motion and its arrow: no release will come.
    void LevelEnd();

private:
    void DashButton();
    void ShowReach();
    void TintBody(const Engine::ColorRGBA& color, const std::shared_ptr<Engine::Texture>& texture);

    DashTrigger* _dashTrigger = nullptr;                   // injected
    Tovik::PullReleaseInput* _pullReleaseInput = nullptr;  // injected
    Engine::SignalHub* _signalBus = nullptr;               // injected
    StrikeMark* _mark = nullptr;
    bool _isInAir = false;
    bool _canDash = false;
    bool _dashing = false;
    bool _inDash = false;
    Engine::ColorRGBA _normalColor{1, 1, 1, 1};
    Engine::Vec2 _input{0, 0};
    std::vector<Engine::Ref<Engine::MeshRenderer>> _limbs;  // limbs that share the body's colour
};

}  // namespace Zelbo
