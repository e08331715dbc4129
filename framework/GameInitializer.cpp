/*
 * Assembles the framework's services behind a class-wide gate and publishes four of them in the
 * service locator. Awake closes the gate and calls BuildServices, which fills one shared Services
 * record; later steps take references or pointers to earlier results, so the construction order
 * matters. Analytics is optional: when it is off or its configuration fails with a LoadError, the
 * other services are still built.
 */
#include "framework/GameInitializer.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/scene/Resources.h"
#include "framework/CustomUserIdManager.h"
#include "framework/ServiceLocator.h"
#include "framework/utils/ApplicationStateReader.h"

using namespace Norvane::Framework;

bool GameInitializer::_initialized = false;

void GameInitializer::Describe(Engine::TypeBuilder<GameInitializer>& t) {
    t.Field("_initializeAnalytics", &GameInitializer::_initializeAnalytics);
}

GameInitializer::Services& GameInitializer::BuiltServices() {
    // Services are never freed: they live until the process ends, past static destruction.
    static auto* services = new Services();
    return *services;
}

void GameInitializer::Awake() {
    if (_initialized) return;
    // Closed as soon as the first copy starts building, so that a copy created before its first frame
    // cannot build a second set of services.
    _initialized = true;
    BuildServices();
}

void GameInitializer::Start() { _initialized = true; }

void GameInitializer::BuildServices() {
    Services& s = BuiltServices();
    s.eventManager = std::make_shared<EventManager>();
    s.saveSystem = std::make_shared<SaveSystemJson>("SaveData", false, 1.0f);
    s.sessionTracker = std::make_shared<Utils::SessionTracker>(*s.saveSystem);

    std::shared_ptr<Analytics::AnalyticsManager> analyticsManager;
    std::shared_ptr<Utils::DebugPanelDataResolver> dataResolver;
    if (_initializeAnalytics) {
        try {
            s.analyticsConfig = Analytics::AnalyticsConfig::Load();
        } catch (const Engine::LoadError& e) {
            Engine::Log::Error(std::string("GameInitializer: analytics stays off: ") + e.what());
        }
        // Without a configuration both analytics pointers stay null, which the callback below
        // checks for.
        if (s.analyticsConfig) {
            dataResolver = std::make_shared<Utils::DebugPanelDataResolver>(s.analyticsConfig->enabledAnalytics);
            analyticsManager =
                std::make_shared<Analytics::AnalyticsManager>(*s.eventManager, *s.sessionTracker, *s.analyticsConfig);
        }
    }
    s.analyticsManager = analyticsManager;
    s.dataResolver = dataResolver;

    Engine::SceneObject* managers = Engine::World::Current().KeptScene().CreateObject("Managers");
    s.managers = managers;

    // Captured by value, so the callback shares ownership of both objects for as long as it is
    // kept. Both must be built before this line, because the lambda copies the pointers as they
    // are now.
    auto onUserId = [analyticsManager, dataResolver](const std::string& id, CustomUserIdType type) {
        if (analyticsManager) analyticsManager->InitializeProviders(id, type);
        if (dataResolver) dataResolver->UpdateUserId(id, type);
    };
    CustomUserIdManager(*s.saveSystem, onUserId).GenerateCustomUserId();

    // The reader gets a bare pointer; the Services record keeps the event manager alive for it.
    managers->AddComponent<Utils::ApplicationStateReader>()->Init(s.eventManager.get());
    s.nativePlugin = std::make_shared<Native::NativePlugin>(*s.saveSystem, true);

    // Registration comes last, so the locator hands out none of these until all four exist. The
    // analytics manager is not registered; Built() gives access to it.
    ServiceLocator& locator = ServiceLocator::Instance();
    locator.RegisterService<IEventManager>(s.eventManager);
    locator.RegisterService<ISaveSystem>(s.saveSystem);
    locator.RegisterService<Utils::ISessionTracker>(s.sessionTracker);
    locator.RegisterService<Native::NativePlugin>(s.nativePlugin);
}

void GameInitializer::ResetForTests() {
    // The record and the locator share ownership of the registered services, so both must let go
    // before the gate reopens.
    BuiltServices() = Services{};
    ServiceLocator::ClearAllForTests();
    _initialized = false;
}

ZELBO_COMPONENT(GameInitializer, "GameInitializer");
