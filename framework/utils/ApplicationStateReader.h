#pragma once
// Turns the application's pause, resume and quit into event-manager events.
#include "engine/core/SceneComponent.h"
#include "framework/IEventManager.h"

namespace Norvane::Framework::Utils {

/// Lives on the persistent "Managers" object; sends ApplicationPauseEvent and ApplicationQuitEvent.
class ApplicationStateReader : public Engine::SceneComponent {
public:
    void Init(IEventManager* eventManager) { _eventManager = eventManager; }

    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    IEventManager* _eventManager = nullptr;
};

}  // namespace Norvane::Framework::Utils
