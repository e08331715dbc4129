#pragma once
// Binds what a runner level's components look for in the scene: its one finish block.
#include "engine/di/Installer.h"

class RunnerInstaller : public Engine::SceneInstaller {
public:
    void InstallBindings(Engine::DependencyContainer& container) override;
};
