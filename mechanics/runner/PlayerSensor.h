#pragma once
// Picks up the coins the runner touches: each is credited to the stored balance at once, shown by a
// "+1" coin flying to the counter, and removed.
#include "engine/core/SceneComponent.h"
#include "engine/di/SignalHub.h"

namespace Zelbo {
class StorageManager;
}

namespace Quelm {

class PlayerSensor : public Engine::SceneComponent {
public:
    static void Describe(Engine::TypeBuilder<PlayerSensor>& t);
    void OnTriggerEnter(const Engine::Contact& other) override;

private:
    Engine::SignalHub* _signalBus = nullptr;           // injected
    Zelbo::StorageManager* _storageManager = nullptr;  // injected
};

}  // namespace Quelm
