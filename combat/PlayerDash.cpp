/*
 * Runs the hero's dash from pull to stop. Input events lead through AimStart, Aiming and
 * AimEndShoot to Dash, which sets the body moving and schedules TurnOffDashPhysics to end the
 * flight. Two flags track this: _dashing goes up when the aim starts and _inDash when the flight
 * does, and TurnOffDashPhysics lowers both. Permission comes from outside through SetCanDash,
 * while FixedUpdate works out from the rigidbody whether the hero is in the air.
 */
#include "combat/PlayerDash.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "combat/BodyRenderers.h"
#include "combat/BodySweep.h"
#include "combat/DashTrigger.h"
#include "combat/StrikeMark.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/GameSignals.h"
#include "game/LevelSignals.h"
#include "game/input/PullReleaseInput.h"

namespace Zelbo {

using Engine::Vec2;
using Engine::Vec3;

namespace {
// The shortest rotation that turns the world up axis onto `to`.
Engine::Quat UpTo(const Vec3& to) {
    // A vector this short has no usable direction and normalising it could give NaN, so it maps to
    // no rotation. As a normal case, (1, 0, 0) gives a quarter turn clockwise about z.
    if (glm::length(to) < 1e-6f) return Engine::Quat(1, 0, 0, 0);
    return glm::rotation(Vec3(0, 1, 0), glm::normalize(to));
}
// Keeps the direction and drops the length: (3, 4) becomes (0.6, 0.8), and a zero vector stays
// zero instead of dividing by zero.
Vec2 Unit(const Vec2& v) {
    const float l = glm::length(v);
    return l > 0 ? v / l : Vec2(0, 0);
}
}  // namespace

void PlayerDash::Describe(Engine::TypeBuilder<PlayerDash>& t) {
    t.Inject("_dashTrigger", &PlayerDash::_dashTrigger);
    t.Inject("_pullReleaseInput", &PlayerDash::_pullReleaseInput);
    t.Inject("_signalBus", &PlayerDash::_signalBus);
    t.Field("playerDashForce", &PlayerDash::playerDashForce);
    t.Field("dashColor", &PlayerDash::dashColor);
    t.Field("_meshRenderer", &PlayerDash::_meshRenderer);
    t.Field("rigid", &PlayerDash::rigid);
    t.Field("dashSpeed", &PlayerDash::dashSpeed);
    t.Field("dashDuration", &PlayerDash::dashDuration);
    t.Field("arrowHead", &PlayerDash::arrowHead);
    t.Field("dashParticleParent", &PlayerDash::dashParticleParent);
    t.Field("dashTimeScale", &PlayerDash::dashTimeScale);
    t.Field("arrowLength", &PlayerDash::arrowLength);
    t.Field("normalTex", &PlayerDash::normalTex);
    t.Field("dashTex", &PlayerDash::dashTex);
    t.Listen<LevelCompleteSignal, &PlayerDash::LevelEnd>();
    t.Listen<LevelFailSignal, &PlayerDash::LevelEnd>();
    t.Method("TurnOffDashPhysics", &PlayerDash::TurnOffDashPhysics);
    t.Method("HideDashVisuals", &PlayerDash::HideDashVisuals);
    t.Method("HidePreDashVisuals", &PlayerDash::HidePreDashVisuals);
    // The name "Dash" leads to DashButton, which needs no arguments and dashes along the last
    // aimed direction.
    t.Method("Dash", &PlayerDash::DashButton);
}

void PlayerDash::Start() {
    // Looked up before HidePreDashVisuals, which clears the mark through this pointer.
    _mark = Object()->GetComponent<StrikeMark>();
    HidePreDashVisuals();
    // The main renderer is left out of _limbs because TintBody treats it separately, with two
    // material slots and a texture.
    for (Engine::MeshRenderer* r : BodyRenderers(_meshRenderer.Get(), *Object()))
        if (r != _meshRenderer.Get()) _limbs.emplace_back(r);
    // Read before any tint, since HideDashVisuals returns the body to this colour; if there is no
    // material it stays white.
    if (Engine::MeshRenderer* r = _meshRenderer.Get())
        if (auto m = r->GetMaterial(0)) _normalColor = m->GetColor("_Color");
    if (_dashTrigger) {
        // The trigger receives the force once, here, so a later change to playerDashForce is not
        // passed on by this class. It stays disabled until a dash contact enables it.
        _dashTrigger->SetPlayerDashForce(playerDashForce);
        _dashTrigger->SetTriggerEnabled(false);
    }
    if (Engine::SceneObject* p = dashParticleParent.Get()) p->SetActive(false);
}

void PlayerDash::OnEnable() {
    if (!_pullReleaseInput) return;
    _pullReleaseInput->PullStartEvent.Add(this, &PlayerDash::AimStart);
    _pullReleaseInput->PullingEvent.Add(this, &PlayerDash::Aiming);
    _pullReleaseInput->ReleaseEvent.Add(this, &PlayerDash::AimEndShoot);
}

void PlayerDash::OnDisable() {
    if (!_pullReleaseInput) return;
    _pullReleaseInput->PullStartEvent.Remove(this, &PlayerDash::AimStart);
    _pullReleaseInput->PullingEvent.Remove(this, &PlayerDash::Aiming);
    _pullReleaseInput->ReleaseEvent.Remove(this, &PlayerDash::AimEndShoot);
}

void PlayerDash::FixedUpdate() {
    // Any vertical speed counts as being in the air. Without a rigidbody the flag keeps its last
    // value, which is false at the start.
    if (Engine::Rigidbody* rb = rigid.Get()) _isInAir = rb->Velocity().y != 0;
}

void PlayerDash::AimStart(Vec2 pos) {
    if (_inDash || !_canDash || !_isInAir) return;
    _dashing = true;
    Engine::Time::SetTimeScale(dashTimeScale);
    if (Engine::SceneObject* a = arrowHead.Get()) a->SetActive(true);
    ShowReach();
    _signalBus->Fire(GameSignals::DashAimStartSignal{pos});
    TintBody(dashColor, dashTex);
}

void PlayerDash::Aiming(Vec2 pos, Vec2 input) {
    if (_inDash || !_canDash || !_isInAir) return;
    // The dash goes opposite to the pull, as with a slingshot: pulling by (0, -2) aims along (0,
    // 1). The length of the pull is dropped, so it does not affect speed or reach.
    _input = -Unit(input);
    const Engine::Quat r = UpTo(Vec3(_input.x, _input.y, 0));
    if (Engine::SceneObject* a = arrowHead.Get()) a->SetRotation(r);
    if (Engine::SceneObject* p = dashParticleParent.Get()) p->SetRotation(r);
    ShowReach();
    _signalBus->Fire(GameSignals::DashAimingSignal{pos, input});
}

void PlayerDash::AimEndShoot(Vec2 pos) {
    if (_inDash || !_canDash) return;
    // Time is restored before Dash makes its own check for being in the air, so a refused dash
    // does not leave the game in slow motion.
    Engine::Time::SetTimeScale(1);
    const Vec2 d = Unit(_input);
    Dash(Vec3(d.x, d.y, 0), dashDuration);
    HidePreDashVisuals();
    _signalBus->Fire(GameSignals::DashReleaseSignal{pos});
}

// Covers dashSpeed times duration when nothing is in the way: 10 * 0.2 = 2 units with the
// defaults. It changes nothing if dashing is forbidden, the hero is not in the air or the
// rigidbody is missing.
void PlayerDash::Dash(const Vec3& direction, float duration) {
    if (!_canDash || !_isInAir) return;
    Engine::Rigidbody* rb = rigid.Get();
    if (!rb) return;
    _inDash = true;
    const Vec3 at = Object()->Position();
    Engine::Log::Debug(Engine::Format("Dash from (%.2f, %.2f) along (%.2f, %.2f)", static_cast<double>(at.x),
                                      static_cast<double>(at.y), static_cast<double>(direction.x),
                                      static_cast<double>(direction.y)));
    // With gravity off the velocity set below is not bent downwards, which keeps the path
    // straight.
    rb->SetUseGravity(false);
    rb->SetVelocity(direction * dashSpeed);
    if (Engine::SceneObject* p = dashParticleParent.Get()) {
        // The object stays active after a dash, so it is switched off first; otherwise switching
        // it on would change nothing the second time.
        p->SetActive(false);
        p->SetActive(true);
    }
    Invoke("TurnOffDashPhysics", duration);
}

void PlayerDash::DashButton() {
    const Vec2 d = Unit(_input);
    Dash(Vec3(d.x, d.y, 0), dashDuration);
}

// Ends a flight when its timer runs out, and also an aim cut short by landing, which is why the
// log line depends on _inDash while the resets do not.
void PlayerDash::TurnOffDashPhysics() {
    if (_inDash) {
        const Vec3 at = Object()->Position();
        Engine::Log::Debug(Engine::Format("Dash ended at (%.2f, %.2f)", static_cast<double>(at.x),
                                          static_cast<double>(at.y)));
    }
    _inDash = false;
    if (Engine::Rigidbody* rb = rigid.Get()) {
        rb->SetUseGravity(true);
        rb->SetVelocity(Vec3(0, 0, 0));
    }
    _dashing = false;
    HidePreDashVisuals();
    HideDashVisuals();
}

void PlayerDash::LevelEnd() {
    // Acts on an aim alone: a flight already under way has normal time and is ended by its own
    // timer.
    if (!_dashing || _inDash) return;
    Engine::Time::SetTimeScale(1);
    HidePreDashVisuals();
}

void PlayerDash::HideDashVisuals() {
    TintBody(_normalColor, normalTex);
}

void PlayerDash::HidePreDashVisuals() {
    if (Engine::SceneObject* a = arrowHead.Get()) a->SetActive(false);
    if (_mark) _mark->Clear();
}

void PlayerDash::ShowReach() {
    Engine::SceneObject* a = arrowHead.Get();
    if (!a) return;
    // The same product that Dash covers, so the arrow agrees with the flight.
    const float reach = dashSpeed * dashDuration;
    const Engine::CapsuleCollider* body = Object()->GetComponent<Engine::CapsuleCollider>();
    std::optional<PathHit> touch;
    // Without a capsule, a reach or a direction there is nothing to sweep, and the arrow shows the
    // full reach.
    if (body && reach > 0 && glm::length(_input) > 0) {
        const Vec3 from = a->Position();
        touch = SweepAlong(*body, {from, from + Vec3(_input.x, _input.y, 0) * reach});
    }
    // Never shorter than a stub, so the direction still shows against a wall.
    const float length = std::max(touch ? touch->distance : reach, 0.4f);
    // Stretches the arrow along its own y axis. A reach of 2 with arrowLength 1.625 gives a scale
    // of about 1.23; a touch at 0.1 is raised to 0.4 and gives about 0.25. The check avoids
    // dividing by zero.
    if (arrowLength > 0) a->SetLocalScale(Vec3(1, length / arrowLength, 1));
    if (!_mark) return;
    if (touch)
        _mark->Mark(touch->object);
    else
        _mark->Clear();
}

void PlayerDash::TintBody(const Engine::ColorRGBA& color, const std::shared_ptr<Engine::Texture>& texture) {
    Engine::MeshRenderer* r = _meshRenderer.Get();
    if (!r) return;
    // Stops an earlier tint that would compete with this one. It comes before the loop because
    // both slots register their tweens under the same renderer, and a kill inside it would end the
    // first slot's new tween.
    Engine::Tweens::Kill(r);
    if (r->MaterialCount() > 1)
        if (auto m1 = r->GetMaterial(1)) m1->SetTexture("_MainTex", texture);
    for (size_t slot = 0; slot < 2 && slot < r->MaterialCount(); ++slot) {
        std::shared_ptr<Engine::Material> m = r->GetMaterial(slot);
        if (!m) continue;
        // The lambdas hold the material by shared pointer, so it outlives the tween that reads and
        // writes it.
        Engine::Tweens::ColorTo([m] { return m->GetColor("_Color"); },
                                [m](const Engine::ColorRGBA& c) { m->SetColor("_Color", c); }, color, 0.01f,
                                r);
    }
    // Limbs change colour in slot 0 and keep their texture; one that has been destroyed or has no
    // material is skipped.
    for (const auto& limb : _limbs) {
        Engine::MeshRenderer* l = limb.Get();
        std::shared_ptr<Engine::Material> m = l ? l->GetMaterial(0) : nullptr;
        if (!m) continue;
        Engine::Tweens::Kill(l);
        Engine::Tweens::ColorTo([m] { return m->GetColor("_Color"); },
                                [m](const Engine::ColorRGBA& c) { m->SetColor("_Color", c); }, color, 0.01f,
                                l);
    }
}

ZELBO_COMPONENT(PlayerDash, "PlayerDash");

}  // namespace Zelbo
