/*
 * Level signals switch _running on and off, and both Update and Fail do nothing while it is off. A
 * running frame settles the stages passed first, then the finish, then the fall, so a stage's
 * multiplier is stored before the completion signal is fired.
 */
#include "mechanics/runner/RunnerLevel.h"

#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/LevelSignals.h"
#include "game/StageLevelBlock.h"
#include "game/StorageManager.h"
#include "mechanics/runner/WinBlock.h"

namespace Zelbo {

void RunnerLevel::Describe(Engine::TypeBuilder<RunnerLevel>& t) {
    t.Field("failHeight", &RunnerLevel::failHeight);
    t.Field("stages", &RunnerLevel::stages);
    t.Field("startHint", &RunnerLevel::startHint);
    t.Inject("_signalBus", &RunnerLevel::_signalBus);
    t.Inject("_storageManager", &RunnerLevel::_storageManager);
    t.Inject("_winBlock", &RunnerLevel::_winBlock);
    t.Listen<LevelStartSignal, &RunnerLevel::LevelStart>();
    t.Listen<LevelCompleteSignal, &RunnerLevel::LevelEnd>();
    t.Listen<LevelFailSignal, &RunnerLevel::LevelEnd>();
}

void RunnerLevel::Start() {
    _storageManager->SetTotalEntities(static_cast<int>(stages.size()));
}

void RunnerLevel::LevelStart() {
    _running = true;
    if (Engine::SceneObject* hint = startHint.Get()) hint->SetActive(false);
}

void RunnerLevel::LevelEnd() {
    _running = false;
}

void RunnerLevel::Fail() {
    if (!_running) return;
    // LevelEnd listens for this signal and clears _running, so later hits are ignored.
    _signalBus->Fire(LevelFailSignal{});
}

void RunnerLevel::Update() {
    if (!_running) return;
    Engine::SceneObject* runner = Object();
    Engine::Vec3 p = runner->Position();
    // One frame can pass several stages: with stages at z 20 and 40 and the runner at 45, both
    // light up and the second's multiplier stays. The loop stops at the first stage still ahead,
    // so the list must be in order of z. Empty references are skipped.
    while (_stagesPassed < stages.size()) {
        StageLevelBlock* stage = stages[_stagesPassed].Get();
        if (stage && p.z < stage->Object()->Position().z) break;
        ++_stagesPassed;
        if (!stage) continue;
        stage->Activate();
        _storageManager->SetCurrentEntity(stage->Multiplier());
    }
    const float finish = _winBlock->Object()->Position().z;
    // Checked before the fall, so a runner past the line and below failHeight wins.
    if (p.z >= finish) {
        // The run stops on the finish line itself, not a step beyond it.
        p.z = finish;
        runner->SetPosition(p);
        _signalBus->Fire(LevelCompleteSignal{});
    } else if (p.y < failHeight) {
        Fail();
    }
}

void RunnerLevel::OnCollisionEnter(const Engine::Contact& contact) {
    if (contact.otherObject && contact.otherObject->CompareTag("Obstacle")) Fail();
}

ZELBO_COMPONENT(RunnerLevel, "RunnerLevel");

}  // namespace Zelbo
