#pragma once
// Documentation in code: how game code reaches each framework service.
#include <memory>

#include "engine/core/SceneComponent.h"
#include "framework/IEventManager.h"
#include "framework/ISaveSystem.h"
#include "framework/example/TestEvent.h"
#include "framework/native/NativePlugin.h"
#include "framework/utils/ISessionTracker.h"

/// Fetches the four services before its first frame; Examples() exercises them.
class HowToUse : public Engine::SceneComponent {
public:
    void Start() override;
    void Examples();
    void TestEventHappened(const TestEvent& data);
    void GameEnded();

    static void Describe(Engine::TypeBuilder<HowToUse>& t);

private:
    std::shared_ptr<Norvane::Framework::IEventManager> _eventManager;
    std::shared_ptr<Norvane::Framework::ISaveSystem> _saveSystem;
    std::shared_ptr<Norvane::Framework::Native::NativePlugin> _hapticsManager;
    std::shared_ptr<Norvane::Framework::Utils::ISessionTracker> _sessionTracker;
};
