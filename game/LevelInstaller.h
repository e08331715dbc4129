#pragma once
// The installer of every level scene: the level manager and the gameplay signals. The level's
// mechanic installers sit beside it.
#include "engine/di/Installer.h"

namespace Zelbo {

class LevelInstaller : public Engine::SceneInstaller {
public:
    void InstallBindings(Engine::DependencyContainer& container) override;
};

}  // namespace Zelbo
