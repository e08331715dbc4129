/*
 * The level signals switch this goal on and off, and FixedUpdate and OnTriggerEnter decide the
 * result between them. LevelStarted frees the body, after which each physics step checks the play
 * area first and the resting time second, while the trigger callback looks for the target. Both
 * routes end in Finish, and _ended closes them once a result is known, whether it came from here
 * or from another sender of the signals.
 */
#include "mechanics/rope/RopeGoal.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/ParticleAttachment.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Rope.h"
#include "game/LevelSignals.h"
#include "game/PresentationSignals.h"
#include "game/StorageManager.h"
#include "mechanics/rope/RopeCutDetector.h"

namespace Zelbo {

void RopeGoal::Describe(Engine::TypeBuilder<RopeGoal>& t) {
    t.Inject("_signalBus", &RopeGoal::_signalBus);
    t.Inject("_storageManager", &RopeGoal::_storageManager);
    t.Field("score", &RopeGoal::score);
    t.Field("startMessage", &RopeGoal::startMessage);
    t.Listen<LevelStartSignal, &RopeGoal::LevelStarted>();
    t.Listen<LevelCompleteSignal, &RopeGoal::Ended>();
    t.Listen<LevelFailSignal, &RopeGoal::Ended>();
    t.Inject("_blade", &RopeGoal::_blade, "", true);
    t.Field("target", &RopeGoal::target);
    t.Field("areaMin", &RopeGoal::areaMin);
    t.Field("areaMax", &RopeGoal::areaMax);
    t.Field("restTime", &RopeGoal::restTime);
}
ZELBO_COMPONENT(RopeGoal, "RopeGoal");

void RopeGoal::Awake() {
    if (auto* body = Object()->GetComponent<Engine::Rigidbody>()) body->SetKinematic(true);
}

void RopeGoal::LevelStarted() {
    if (auto* body = Object()->GetComponent<Engine::Rigidbody>()) body->SetKinematic(false);
    if (!startMessage.empty()) _signalBus->Fire(GameMessageSignal{startMessage, Engine::ColorRGBA::White()});
}

void RopeGoal::Ended() {
    _ended = true;
}

// Searches the whole scene for attachments that target this object and sit on a rope. One tear
// anywhere along a rope is enough for it to stop counting, even though its attachment is still
// there.
bool RopeGoal::HeldByRope() const {
    for (const auto& root : Object()->GetScene()->Roots())
        for (Engine::ParticleAttachment* a : root->GetComponentsInChildren<Engine::ParticleAttachment>()) {
            if (a->target.Get() != Object()) continue;
            const Engine::Rope* rope = a->Object()->GetComponent<Engine::Rope>();
            if (!rope) continue;
            bool torn = false;
            for (size_t e = 0; e < rope->Elements().size(); ++e) torn |= rope->IsTornAfter(e);
            if (!torn) return true;
        }
    return false;
}

void RopeGoal::FixedUpdate() {
    if (_ended) return;
    const Engine::Rigidbody* body = Object()->GetComponent<Engine::Rigidbody>();
    // A body still held before the start has no motion of its own and would otherwise run up
    // resting time.
    if (body && body->IsKinematic()) return;
    const Engine::Vec3 p = Object()->Position();
    if (p.x < areaMin.x || p.x > areaMax.x || p.y < areaMin.y || p.y > areaMax.y) return Finish(false);
    const bool still = body && glm::length(body->Velocity()) < 0.05f;
    // The time must be unbroken: one step at 0.05 or faster, or with a whole rope attached, sets
    // it back to zero. With a restTime of 1.5 and steps of 0.02 s, that is about 75 still steps in
    // a row. The scene search runs only when the body is slow.
    _still = still && !HeldByRope() ? _still + Engine::Time::FixedDeltaTime() : 0;
    if (_still >= restTime) Finish(false);
}

void RopeGoal::OnTriggerEnter(const Engine::Contact& contact) {
    if (_ended || !target || contact.otherObject != target.Get()) return;
    Finish(true);
}

void RopeGoal::Finish(bool won) {
    // Set before a signal goes out, so that nothing that follows can report a second result.
    _ended = true;
    if (!won) {
        _signalBus->Fire(LevelFailSignal{});
        return;
    }
    // The score is stored ahead of the signal, so listeners that read it find this goal's points
    // included.
    _storageManager->SetCurrentScore(_storageManager->CurrentScore() + score);
    _signalBus->Fire(LevelCompleteSignal{});
}

}  // namespace Zelbo
