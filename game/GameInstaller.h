#pragma once
// Fills the project-wide container before the first scene: the signal hub with the level and
// presentation signals, the game configuration, the level loader and the long-lived game services.
// A configuration record listed in assets/project.json.
#include <memory>

#include "engine/di/Installer.h"

namespace Zelbo {

struct GameConfig;

class GameInstaller : public Engine::Installer {
public:
    std::shared_ptr<GameConfig> gameConfig;

    static void Describe(Engine::TypeBuilder<GameInstaller>& t);
    void InstallBindings(Engine::DependencyContainer& container) override;
};

}  // namespace Zelbo
