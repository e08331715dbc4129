#pragma once
// Binds the level's swerve input as one shared service: reachable as itself and as ISwerveInput, and
// initialised, ticked and disposed by the container.
#include "engine/di/Installer.h"

class SwerveInputInstaller : public Engine::SceneInstaller {
public:
    void InstallBindings(Engine::DependencyContainer& container) override;
};
