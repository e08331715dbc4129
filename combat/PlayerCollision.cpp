/*
 * Turns the hero's contacts into pushes on obstacles and launches from jump pads. OnCollisionEnter
 * decides by tag and dash state, and leaves the later half of the work to Invoke:
 * TurnOffDashTrigger closes the trigger it opened, and BounceUp launches the hero. The flag
 * _canBounce joins the two halves of a bounce, so code that clears it must also schedule BounceUp.
 */
#include <glm/geometric.hpp>

#include "combat/DashTrigger.h"
#include "combat/JumpPad.h"
#include "combat/Killable.h"
#include "combat/PlayerAnimation.h"
#include "combat/PlayerCollision.h"
#include "combat/PlayerDash.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Rigidbody.h"
#include "game/GameSignals.h"

namespace Zelbo {

using Engine::Vec3;

void PlayerCollision::Describe(Engine::TypeBuilder<PlayerCollision>& t) {
    t.Inject("_playerDash", &PlayerCollision::_playerDash);
    t.Inject("_rigidbody", &PlayerCollision::_rigidbody);
    t.Field("playerCollisionForce", &PlayerCollision::playerCollisionForce);
    t.Field("playerDash", &PlayerCollision::playerDash);
    t.Field("bounceTime", &PlayerCollision::bounceTime);
    t.Field("bounceForce", &PlayerCollision::bounceForce);
    t.Inject("_signalBus", &PlayerCollision::_signalBus);
    t.Method("BounceUp", &PlayerCollision::BounceUp);
    t.Method("TurnOffDashTrigger", &PlayerCollision::TurnOffDashTrigger);
}

void PlayerCollision::Awake() {
    _anim = Object()->GetComponentInChildren<PlayerAnimation>(true);
}

void PlayerCollision::OnCollisionEnter(const Engine::Contact& collision) {
    Engine::SceneObject* hit = collision.otherObject;
    if (!hit) return;
    PlayerDash* dash = playerDash.Get();
    if (hit->CompareTag("Obstacle")) {
        Killable* k = hit->GetComponent<Killable>();
        if (!k) return;
        // Without a dash component the contact counts as a plain touch and uses
        // playerCollisionForce.
        if (dash && dash->Dashing()) {
            const Engine::Vec2 in = dash->Input();
            // Input() is a unit vector or zero, so it gives the direction and the second argument
            // gives the strength.
            k->AddDeathForce(Vec3(in.x, in.y, 0), _playerDash->PlayerDashForce());
            if (DashTrigger* trigger = dash->GetDashTrigger()) {
                trigger->SetTriggerEnabled(true);
                Invoke("TurnOffDashTrigger", 0.5f);
            }
            _signalBus->Fire(GameSignals::DashCollisionSignal{hit->Position()});
        } else {
            const Vec3 towardsHero = Object()->Position() - hit->Position();
            const float l = glm::length(towardsHero);
            k->AddDeathForce(l > 0 ? towardsHero / l : Vec3(0, 0, 0), playerCollisionForce);
        }
    } else if (hit->CompareTag("Misc")) {
        JumpPad* pad = hit->GetComponent<JumpPad>();
        if (pad && _canBounce) {
            _canBounce = false;
            pad->Bounce(bounceTime);
            // Marks the touch, not the launch, which follows bounceTime later: 0.2 s by default.
            _signalBus->Fire(GameSignals::JumpPadSignal{hit->Position()});
            Invoke("BounceUp", bounceTime);
        }
    }
}

void PlayerCollision::BounceUp() {
    if (_rigidbody) {
        // Any falling speed is removed before the impulse, which would otherwise be partly spent
        // on cancelling it.
        _rigidbody->SetVelocity(Vec3(0, 0, 0));
        _rigidbody->AddForce(Vec3(0, bounceForce, 0), Engine::ForceMode::Impulse);
    }
    if (_anim) _anim->JumpStart();
    _canBounce = true;
}

void PlayerCollision::TurnOffDashTrigger() {
    // Both pointers are fetched again because half a second has passed since the trigger was
    // enabled.
    if (PlayerDash* dash = playerDash.Get())
        if (DashTrigger* trigger = dash->GetDashTrigger()) trigger->SetTriggerEnabled(false);
}

ZELBO_COMPONENT(PlayerCollision, "PlayerCollision");

}  // namespace Zelbo
