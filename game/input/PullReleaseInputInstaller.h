#pragma once
// Binds the level's pull-release input as one shared service (initialised, ticked and disposed by the
// container) and the dead zone it reads.
#include "engine/di/Installer.h"

class PullReleaseInputInstaller : public Engine::SceneInstaller {
public:
    float minDistance = 1.0f;
    static void Describe(Engine::TypeBuilder<PullReleaseInputInstaller>& t);
    void InstallBindings(Engine::DependencyContainer& container) override;
};
