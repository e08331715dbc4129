/*
 * Checks the configuration first, then binds it together with the level loader and the services,
 * and finally declares the signals that game code fires and listens to. A missing configuration
 * stops the installation, while a repeatFrom out of range is only logged. Services come from
 * BindNewService, which hands ownership to the container and queues the object for injection.
 */
#include "game/GameInstaller.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/di/DependencyContainer.h"
#include "engine/platform/Inspector.h"
#include "engine/scene/Resources.h"
#include "game/AnalyticsManager.h"
#include "game/GameConfig.h"
#include "game/HapticsManager.h"
#include "game/LevelLoader.h"
#include "game/LevelSignals.h"
#include "game/PresentationSignals.h"
#include "game/SoundManager.h"
#include "game/StorageManager.h"

namespace Zelbo {

void GameInstaller::Describe(Engine::TypeBuilder<GameInstaller>& t) {
    t.Field("gameConfig", &GameInstaller::gameConfig);
}

namespace {
/// A service the installer creates: owned by the container, bound as itself, injected before the first
/// component starts.
template <class T>
void BindNewService(Engine::DependencyContainer& c) {
    // The container takes the unique_ptr and gives back a plain pointer, which is used for the
    // binding and must not be deleted elsewhere.
    T* service = c.Own(std::make_unique<T>());
    c.Bind<T>().FromInstance(service).AsSingle();
    c.QueueForInject(service);
}
}  // namespace

void GameInstaller::InstallBindings(Engine::DependencyContainer& c) {
    // Tested before anything is bound, since the next step already dereferences it. The message
    // names the installer's own file, where the field has to be filled in.
    if (!gameConfig)
        throw Engine::LoadError(
            Engine::Resources::DisplayName(Engine::Resources::FileOf(Engine::Resources::PathOf(this))) +
            ": field 'gameConfig': GameConfig is null");
    // Only a warning, because the game can go on with repeatFrom clamped into range.
    if (const std::string problem = gameConfig->gameSettings.RepeatFromProblem(); !problem.empty())
        Engine::Log::Warning(Engine::Resources::DisplayName(
                                 Engine::Resources::FileOf(Engine::Resources::PathOf(gameConfig.get()))) +
                             ": " + problem);
    c.InstallSignalHub();
    // The container gets a bare pointer here. The shared_ptr in this record keeps the
    // configuration alive, so it must not be reset while the binding is in use.
    c.Bind<GameConfig>().FromInstance(gameConfig.get());
    Engine::Inspector::ShowRecord("GameConfig", Engine::TypeOf<GameConfig>(), gameConfig);
    c.Bind<Tovik::LevelLoader>().FromComponentInHierarchy().AsSingle();
    // The same loader, for the framework's splash screen.
    c.BindInterfacesTo<Tovik::LevelLoader, Norvane::Framework::ILevelSceneSource>()
        .FromComponentInHierarchy()
        .AsSingle();
    BindNewService<StorageManager>(c);
    BindNewService<HapticsManager>(c);
    BindNewService<Tovik::AnalyticsManager>(c);
    // Owned and bound like the services above, but not queued for injection, which is why it does
    // not go through BindNewService.
    c.Bind<SoundManager>().FromInstance(c.Own(std::make_unique<SoundManager>())).AsSingle();

    // The signals nested in GameSignals are not in this list because each level scene declares
    // them for itself.
    c.DeclareSignal<LevelLoadSignal>();
    c.DeclareSignal<LevelStartSignal>();
    c.DeclareSignal<LevelCompleteSignal>();
    c.DeclareSignal<LevelFailSignal>();
    c.DeclareSignal<LevelLoadNextSignal>();
    c.DeclareSignal<LevelLoadSameSignal>();

    c.DeclareSignal<ProgressUpdateSignal>(true);
    c.DeclareSignal<GameMessageSignal>(true);
    c.DeclareSignal<GamePopupSignal>(true);
    c.DeclareSignal<ScoreUpdateSignal>(true);
    c.DeclareSignal<CurrencyUpdateSignal>(true);
    c.DeclareSignal<EntityUpdateSignal>(true);
    c.DeclareSignal<GameGestureSignal>(true);
    c.DeclareSignal<CurrencyAddPopupSignal>(true);
    c.DeclareSignal<CrossedWinSignal>(true);
}

ZELBO_INSTALLER_RECORD(GameInstaller, "GameInstaller");

}  // namespace Zelbo
