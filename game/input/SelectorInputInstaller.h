#pragma once
// Binds a selector input over the layers it can grab and the floor it drags across.
#include "engine/di/Installer.h"
#include "engine/math/Math.h"

class SelectorInputInstaller : public Engine::SceneInstaller {
public:
    Engine::LayerMask selectionLayer;
    Engine::LayerMask floorLayer;
    static void Describe(Engine::TypeBuilder<SelectorInputInstaller>& t);
    void InstallBindings(Engine::DependencyContainer& container) override;
};
