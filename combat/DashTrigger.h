#pragma once
// A larger trigger around the hero, switched on for a moment after a dash hit, that knocks over the
// enemies standing next to the one struck.
#include "engine/core/SceneComponent.h"

namespace Engine {
class Collider;
}

namespace Zelbo {

class DashTrigger : public Engine::SceneComponent {
public:
    Engine::Ref<Engine::Collider> trigger;

    static void Describe(Engine::TypeBuilder<DashTrigger>& t);
    void OnTriggerEnter(const Engine::Contact& other) override;

    bool TriggerEnabled() const { return _triggerEnabled; }
    void SetTriggerEnabled(bool enabled);
    float PlayerDashForce() const { return _playerDashForce; }
    void SetPlayerDashForce(float force) { _playerDashForce = force; }

private:
    bool _triggerEnabled = false;
    float _playerDashForce = 0;
};

}  // namespace Zelbo
