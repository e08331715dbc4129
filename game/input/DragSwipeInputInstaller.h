#pragma once
// Binds the level's drag-swipe input as one shared service (initialised, ticked and disposed by the
// container). The swipe signal itself is declared by SwipeInputInstaller beside it.
#include "engine/di/Installer.h"

class DragSwipeInputInstaller : public Engine::SceneInstaller {
public:
    void InstallBindings(Engine::DependencyContainer& container) override;
};
