#include "game/LevelInstaller.h"

#include "engine/di/DependencyContainer.h"
#include "game/GameSignals.h"
#include "game/LevelManager.h"

namespace Zelbo {

void LevelInstaller::InstallBindings(Engine::DependencyContainer& c) {
    c.Bind<LevelManager>().FromComponentInHierarchy().AsSingle();

    c.DeclareSignal<GameSignals::DashAimStartSignal>(true);
    c.DeclareSignal<GameSignals::DashAimingSignal>(true);
    c.DeclareSignal<GameSignals::DashReleaseSignal>(true);
    c.DeclareSignal<GameSignals::DashCollisionSignal>(true);
    c.DeclareSignal<GameSignals::ProjectileAimStartSignal>(true);
    c.DeclareSignal<GameSignals::ProjectileAimingSignal>(true);
    c.DeclareSignal<GameSignals::ProjectileReleaseSignal>(true);
    c.DeclareSignal<GameSignals::KillSignal>(true);
    c.DeclareSignal<GameSignals::PlayerLandSignal>(true);
}

ZELBO_COMPONENT(LevelInstaller, "LevelInstaller");

}  // namespace Zelbo
