// The stickman avatar components: ragdoll, renderer, state checks, animation, lethal contacts and the
// elimination count.
#include "combat/BodyRenderers.h"
#include "combat/avatars/AvatarAnimation.h"
#include "combat/avatars/AvatarCollision.h"
#include "combat/avatars/AvatarRagdoll.h"
#include "combat/avatars/AvatarStateController.h"
#include "combat/avatars/AvatarStickmanRenderer.h"
#include "combat/avatars/AvatarTag.h"
#include "combat/avatars/AvatarsController.h"
#include "combat/avatars/CollisionObject.h"
#include "engine/anim/AnimationPlayer.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/ActiveRagdoll.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/GameConfig.h"
#include "game/LevelSignals.h"
#include "game/StorageManager.h"

namespace Tovik_Elimination {

using Engine::Vec3;

// AvatarRagdoll

void AvatarRagdoll::Describe(Engine::TypeBuilder<AvatarRagdoll>& t) {
    t.Field("_avatarRenderer", &AvatarRagdoll::_avatarRenderer);
    t.Inject("_signalBus", &AvatarRagdoll::_signalBus);
    t.Field("checkCollider", &AvatarRagdoll::checkCollider);
    t.Field("ragdollController", &AvatarRagdoll::ragdollController);
    t.Field("ragdollRbs", &AvatarRagdoll::ragdollRbs);
    t.Method("LoadRagdollRbs", &AvatarRagdoll::LoadRagdollRbs);
}

// Turns a living stickman into a free ragdoll: the recolouring comes first, then the check
// collider goes off, then bone colliders, bodies and joints go on before the ragdoll controller is
// told. AvatarStateController calls this when it enters Death.
void AvatarRagdoll::SetDead() {
    if (auto* r = dynamic_cast<IAvatarRenderer*>(_avatarRenderer.Get())) r->SetDead();
    if (Engine::Collider* c = checkCollider.Get()) c->SetEnabled(false);
    Engine::ActiveRagdoll* rc = ragdollController.Get();
    // Without a ragdoll controller, death stops at the recolouring and the disabled check
    // collider.
    if (!rc) return;
    // A living stickman is carried by its own body alone; its bones take part in the physics world
    // (bodies, colliders, joints) only from its death, when they become the free ragdoll.
    for (Engine::Collider* c : rc->Object()->GetComponentsInChildren<Engine::Collider>(true))
        if (c->Object() != rc->Object()) c->SetEnabled(true);
    // Bodies come from the stored list, while colliders and joints are searched for here, so a
    // bone body missing from ragdollRbs is not enabled by this loop.
    for (const auto& ref : ragdollRbs)
        if (Engine::Rigidbody* b = ref.Get()) b->SetEnabled(true);
    for (Engine::Joint* j : rc->Object()->GetComponentsInChildren<Engine::Joint>(true)) j->SetEnabled(true);
    rc->SetDead();
    // A free ragdoll: the animation must not pose its bones any more.
    if (auto* player = rc->Object()->GetComponent<Engine::AnimationPlayer>()) player->SetEnabled(false);
}

// The full impulse goes to each listed body rather than being shared out: a force of (0, 2, 0) on
// ten bodies adds up to (0, 20, 0).
void AvatarRagdoll::AddForceToRagdoll(const Vec3& force) {
    for (const auto& rb : ragdollRbs)
        if (Engine::Rigidbody* b = rb.Get()) b->AddForce(force, Engine::ForceMode::Impulse);
}

// Refills the list that SetDead and AddForceToRagdoll walk. Clearing first keeps a second call
// from doubling the entries, and without a ragdoll controller the list ends up empty.
void AvatarRagdoll::LoadRagdollRbs() {
    ragdollRbs.clear();
    if (Engine::ActiveRagdoll* rc = ragdollController.Get())
        for (Engine::Rigidbody* b : rc->Object()->GetComponentsInChildren<Engine::Rigidbody>(true))
            ragdollRbs.emplace_back(b);
}

// AvatarStickmanRenderer

void AvatarStickmanRenderer::Describe(Engine::TypeBuilder<AvatarStickmanRenderer>& t) {
    t.Inject("_gameConfig", &AvatarStickmanRenderer::_gameConfig, "", true);
    t.Field("thisRenderer", &AvatarStickmanRenderer::thisRenderer);
    t.Field("avatarDeadColor", &AvatarStickmanRenderer::avatarDeadColor);
}

void AvatarStickmanRenderer::Start() {
    // The body renderer itself is left out, since SetDead treats its material slots in a loop of
    // their own.
    for (Engine::MeshRenderer* r : Zelbo::BodyRenderers(thisRenderer.Get(), *Object()))
        if (r != thisRenderer.Get()) _limbs.emplace_back(r);
}

void AvatarStickmanRenderer::SetDead() {
    Engine::MeshRenderer* r = thisRenderer.Get();
    if (!r) return;
    for (const auto& limb : _limbs) {
        Engine::MeshRenderer* l = limb.Get();
        std::shared_ptr<Engine::Material> m = l ? l->GetMaterial(0) : nullptr;
        if (!m) continue;
        // Both lambdas capture the shared pointer by value, so the material stays alive for as
        // long as the fade holds them.
        Engine::Tweens::ColorTo([m] { return m->GetColor("_Color"); },
                                [m](const Engine::ColorRGBA& c) { m->SetColor("_Color", c); },
                                avatarDeadColor, 0.3f, l);
        m->SetTexture("_MainTex", nullptr);
    }
    // Two limits apply to the body: a mesh with one material stops after slot 0, and one with
    // three leaves slot 2 untouched.
    for (size_t slot = 0; slot < 2 && slot < r->MaterialCount(); ++slot) {
        std::shared_ptr<Engine::Material> m = r->GetMaterial(slot);
        if (!m) continue;
        Engine::Tweens::ColorTo([m] { return m->GetColor("_Color"); },
                                [m](const Engine::ColorRGBA& c) { m->SetColor("_Color", c); },
                                avatarDeadColor, 0.3f, r);
        m->SetTexture("_MainTex", nullptr);
    }
}

// AvatarStateController

void AvatarStateController::Describe(Engine::TypeBuilder<AvatarStateController>& t) {
    t.Inject("_gameConfig", &AvatarStateController::_gameConfig, "", true);
    t.Inject("_avatarAnimation", &AvatarStateController::_avatarAnimation);
    t.Inject("_avatarRagdoll", &AvatarStateController::_avatarRagdoll);
    t.Field("groundLayer", &AvatarStateController::groundLayer);
    t.Field("raycastStartOffsetPoint", &AvatarStateController::raycastStartOffsetPoint);
    t.Field("raycastLength", &AvatarStateController::raycastLength);
    t.Field("avatarCheckRate", &AvatarStateController::avatarCheckRate);
    t.Field("fallDeathTime", &AvatarStateController::fallDeathTime);
    t.Method("CheckState", &AvatarStateController::CheckState);
}

void AvatarStateController::Start() {
    SetAvatarState(State::Idle);
    // The random first delay, 0 to 0.1 s with the default rate, spreads the raycasts of many
    // stickmen over different frames.
    InvokeRepeating("CheckState", Engine::Random::Range(0.0f, avatarCheckRate), avatarCheckRate);
}

void AvatarStateController::Update() {
    _gameTime += Engine::Time::DeltaTime();
}

// Passes the state on without comparing it with the old one. CheckState calls this on every sample
// it takes, so the animation methods have to cope with being asked for the same state again and
// again.
void AvatarStateController::SetAvatarState(State state) {
    _avatarState = state;
    if (_avatarAnimation) _avatarAnimation->SetState(state);
    if (state == State::Death && _avatarRagdoll) _avatarRagdoll->SetDead();
}

// Looks straight down from the object's position plus the offset. With the defaults, ground counts
// when it lies within 1 unit below the position and belongs to groundLayer.
bool AvatarStateController::IsGrounded() {
    Engine::RaycastHit hit;
    return Engine::Physics::Raycast(Object()->Position() + raycastStartOffsetPoint, Vec3(0, -1, 0), hit,
                                    raycastLength, groundLayer);
}

void AvatarStateController::CheckState() {
    // Death is final for the sampler, and nothing is sampled during the first 2 seconds, so a
    // stickman that drops into place at the start gathers no fall time then.
    if (_avatarState == State::Death || _gameTime < 2) return;
    if (IsGrounded()) {
        // A sampled touchdown wipes the fall time, so short drops do not add up. Three airborne
        // samples at the default rate give about 0.3, below 0.4, and landing returns to Idle.
        _fallTime = 0;
        SetAvatarState(_deathOnNextLand ? State::Death : State::Idle);
        return;
    }
    // Time grows by the sampling period, not by frame time. With the defaults the fourth airborne
    // sample in a row reaches 0.4 and arms the death, which then waits for the next grounded
    // sample.
    _fallTime += avatarCheckRate;
    SetAvatarState(State::Falling);
    if (_fallTime >= fallDeathTime) _deathOnNextLand = true;
}

// AvatarAnimation

void AvatarAnimation::Describe(Engine::TypeBuilder<AvatarAnimation>& t) {
    t.Inject("_animationPlayer", &AvatarAnimation::_animationPlayer);
    t.Field("idleClips", &AvatarAnimation::idleClips);
    t.Field("fallingClip", &AvatarAnimation::fallingClip);
    t.Field("winClip", &AvatarAnimation::winClip);
    t.Inject("_signalBus", &AvatarAnimation::_signalBus);
    t.Method("SetIdle", &AvatarAnimation::SetIdle);
    t.Method("SetFalling", &AvatarAnimation::SetFalling);
    t.Method("SetWin", &AvatarAnimation::SetWin);
}

void AvatarAnimation::Start() {
    SetIdle();
}
void AvatarAnimation::OnEnable() {
    _signalBus->Subscribe<Zelbo::LevelCompleteSignal>(this, &AvatarAnimation::SetWin);
}
void AvatarAnimation::OnDisable() {
    _signalBus->Unsubscribe<Zelbo::LevelCompleteSignal>(this, &AvatarAnimation::SetWin);
}

// Death has no branch because the ragdoll takes over the pose then and AvatarRagdoll::SetDead
// switches the animation player off.
void AvatarAnimation::SetState(AvatarStateController::State state) {
    if (state == AvatarStateController::State::Falling)
        SetFalling();
    else if (state == AvatarStateController::State::Idle)
        SetIdle();
}

void AvatarAnimation::SetIdle() {
    if (!_animationPlayer || idleClips.empty()) return;
    // Idle is requested on each grounded sample; this test keeps the current clip running instead
    // of picking a new random one every time.
    if (_selectedIdleClip && _animationPlayer->IsPlaying(_selectedIdleClip.get())) return;
    // The index needs an integer Range that leaves out its upper bound: three clips must give 0, 1
    // or 2.
    _selectedIdleClip =
        idleClips[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(idleClips.size())))];
    _animationPlayer->CrossFade(_selectedIdleClip, 0.3f);
}

void AvatarAnimation::SetFalling() {
    if (!_animationPlayer || !fallingClip || _animationPlayer->IsPlaying(fallingClip.get())) return;
    _animationPlayer->CrossFade(fallingClip, 0.3f, 3);
}

void AvatarAnimation::SetWin() {
    if (_animationPlayer && winClip) _animationPlayer->CrossFade(winClip, 0.3f);
}

// CollisionObject, AvatarCollision

void CollisionObject::Describe(Engine::TypeBuilder<CollisionObject>& t) {
    t.Inject("_signalBus", &CollisionObject::_signalBus, "", true);
}

void AvatarCollision::Describe(Engine::TypeBuilder<AvatarCollision>& t) {
    t.Inject("_avatarStateController", &AvatarCollision::_avatarStateController);
}

void AvatarCollision::OnTriggerEnter(const Engine::Contact& other) {
    if (!other.otherObject || !_avatarStateController) return;
    // The first live ICollisionObject on the object decides alone: if it is inactive the loop
    // still returns, and a later active one is not looked at. Destroyed components are passed
    // over.
    for (const auto& c : other.otherObject->Components()) {
        auto* lethal = dynamic_cast<ICollisionObject*>(c.get());
        if (!lethal || c->IsDestroyed()) continue;
        if (lethal->IsActive()) _avatarStateController->SetAvatarState(AvatarStateController::State::Death);
        return;
    }
}

// AvatarsController

void AvatarsController::Describe(Engine::TypeBuilder<AvatarsController>& t) {
    t.Inject("_signalBus", &AvatarsController::_signalBus);
    t.Inject("_storageManager", &AvatarsController::_storageManager);
    t.Inject("_gameConfig", &AvatarsController::_gameConfig, "", true);
    t.Field("failCheckDuration", &AvatarsController::failCheckDuration);
    t.Method("AvatarDeath", &AvatarsController::AvatarDeath);
    t.Method("CheckFailInvoke", &AvatarsController::CheckFailInvoke);
    t.Method("CheckFail", &AvatarsController::CheckFail);
    t.Method("CancelCheck", &AvatarsController::CancelCheck);
}

void AvatarsController::Start() {
    _avatarTags.clear();
    if (Engine::Scene* scene = Object()->GetScene()) _avatarTags = scene->FindComponents<AvatarTag>(true);
    _total = static_cast<int>(_avatarTags.size());
    _storageManager->SetTotalEntities(_total);
}

void AvatarsController::OnEnable() {
    _signalBus->Subscribe<Zelbo::LevelCompleteSignal>(this, &AvatarsController::CancelCheck);
}
void AvatarsController::OnDisable() {
    _signalBus->Unsubscribe<Zelbo::LevelCompleteSignal>(this, &AvatarsController::CancelCheck);
}

void AvatarsController::AvatarDeath() {
    ++_eliminated;
    _storageManager->SetCurrentEntity(_storageManager->CurrentEntity() + 1);
    _storageManager->SetCurrentScore(_storageManager->CurrentScore() + 10);
    // With three avatars, the third call brings _eliminated to 3 and the score up by 30 in total,
    // then fires the completion, which in turn runs CancelCheck.
    if (_eliminated >= _total) _signalBus->Fire(Zelbo::LevelCompleteSignal{});
}

void AvatarsController::CheckFailInvoke() {
    Invoke("CheckFail", failCheckDuration);
}

// The count is compared when the delay ends, so avatars eliminated during the wait can still save
// the level.
void AvatarsController::CheckFail() {
    if (_eliminated < _total) _signalBus->Fire(Zelbo::LevelFailSignal{});
}

void AvatarsController::CancelCheck() {
    CancelInvoke("CheckFail");
}

ZELBO_COMPONENT(AvatarRagdoll, "Tovik_Elimination.AvatarRagdoll");
ZELBO_COMPONENT(AvatarStickmanRenderer, "Tovik_Elimination.AvatarStickmanRenderer");
ZELBO_COMPONENT(AvatarStateController, "Tovik_Elimination.AvatarStateController");
ZELBO_COMPONENT(AvatarAnimation, "Tovik_Elimination.AvatarAnimation");
ZELBO_COMPONENT(CollisionObject, "Tovik_Elimination.CollisionObject");
ZELBO_COMPONENT(AvatarCollision, "Tovik_Elimination.AvatarCollision");
ZELBO_COMPONENT(AvatarsController, "Tovik_Elimination.AvatarsController");
ZELBO_COMPONENT(AvatarTag, "Tovik_Elimination.AvatarTag");
ZELBO_COMPONENT(FloorTag, "Tovik_Elimination.FloorTag");

}  // namespace Tovik_Elimination
