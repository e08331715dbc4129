#pragma once
// Builds the framework's long-lived services once per process and publishes them in the service
// locator; every later copy of this component stays inert.
#include <memory>

#include "engine/core/SceneComponent.h"
#include "framework/EventManager.h"
#include "framework/SaveSystemJson.h"
#include "framework/analytics/AnalyticsConfig.h"
#include "framework/analytics/AnalyticsManager.h"
#include "framework/native/NativePlugin.h"
#include "framework/utils/DebugPanelDataResolver.h"
#include "framework/utils/SessionTracker.h"

/// The start-up component. The first copy to be created builds, in order: event manager, save system
/// over "SaveData", session tracker, (analytics on) configuration, debug-panel data and analytics
/// manager, the persistent "Managers" object, the user id (which initialises the providers), the
/// application state reader and the native plugin; then it registers IEventManager, ISaveSystem,
/// ISessionTracker and NativePlugin.
class GameInitializer : public Engine::SceneComponent {
public:
    static constexpr const char* _configFilesPath = "Config";
    bool _initializeAnalytics = true;

    /// What start-up built; kept for the whole process.
    struct Services {
        std::shared_ptr<Norvane::Framework::EventManager> eventManager;
        std::shared_ptr<Norvane::Framework::SaveSystemJson> saveSystem;
        std::shared_ptr<Norvane::Framework::Utils::SessionTracker> sessionTracker;
        std::shared_ptr<Norvane::Framework::Analytics::AnalyticsConfig> analyticsConfig;
        std::shared_ptr<Norvane::Framework::Utils::DebugPanelDataResolver> dataResolver;
        std::shared_ptr<Norvane::Framework::Analytics::AnalyticsManager> analyticsManager;
        std::shared_ptr<Norvane::Framework::Native::NativePlugin> nativePlugin;
        Engine::Ref<Engine::SceneObject> managers;
    };

    void Awake() override;
    void Start() override;

    /// Whether a copy has started building the services (the class-wide gate).
    static bool Initialized() { return _initialized; }
    static const Services& Built() { return BuiltServices(); }
    /// Opens the gate and forgets the services and the locator's registrations. Tests only.
    static void ResetForTests();

    static void Describe(Engine::TypeBuilder<GameInitializer>& t);

private:
    void BuildServices();
    static Services& BuiltServices();
    static bool _initialized;
};
