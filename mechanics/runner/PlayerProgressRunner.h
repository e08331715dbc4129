#pragma once
// The level's progress as the share of the distance along z from the runner's start to the finish
// block: 0 at the start, exactly 1 at the finish block; reported every frame.
#include "engine/core/SceneComponent.h"
#include "engine/di/SignalHub.h"

namespace Tovik_Runner {

class WinBlock;

class PlayerProgressRunner : public Engine::SceneComponent {
public:
    static void Describe(Engine::TypeBuilder<PlayerProgressRunner>& t);
    void Start() override;
    void Update() override;
    float Progress() const;

private:
    Engine::SignalHub* _signalBus = nullptr;  // injected
    WinBlock* _winBlock = nullptr;            // injected
    float _lastZ = 0;
    float _distance = 0;
};

}  // namespace Tovik_Runner
