#pragma once
// Ends a runner level: the win when the runner reaches the finish block (placed exactly on its line),
// the fail when it runs into an "Obstacle" or falls below failHeight. Stages it passes light up and
// their multiplier becomes the level's entity count; the steering hint goes when the level starts.
// On the runner's object, before its progress component, so that the finish frame reports exactly 1.
#include <vector>

#include "engine/core/SceneComponent.h"
#include "engine/di/SignalHub.h"

namespace Tovik_Runner {
class WinBlock;
}

namespace Zelbo {

class StageLevelBlock;
class StorageManager;

class RunnerLevel : public Engine::SceneComponent {
public:
    float failHeight = -4;
    std::vector<Engine::Ref<StageLevelBlock>> stages;
    Engine::Ref<Engine::SceneObject> startHint;

    static void Describe(Engine::TypeBuilder<RunnerLevel>& t);
    void Start() override;
    void Update() override;
    void OnCollisionEnter(const Engine::Contact& contact) override;
    bool Running() const { return _running; }

    void LevelStart();
    void LevelEnd();

private:
    void Fail();

    Engine::SignalHub* _signalBus = nullptr;      // injected
    StorageManager* _storageManager = nullptr;    // injected
    Tovik_Runner::WinBlock* _winBlock = nullptr;  // injected
    bool _running = false;
    size_t _stagesPassed = 0;
};

}  // namespace Zelbo
