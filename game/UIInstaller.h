#pragma once
// The installer of the user-interface scene "UI", loaded beside each level.
#include "engine/di/Installer.h"

namespace Zelbo {

class UIInstaller : public Engine::SceneInstaller {
public:
    void InstallBindings(Engine::DependencyContainer& container) override;
};

}  // namespace Zelbo
