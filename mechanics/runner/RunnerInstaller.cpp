/*
 * Binds the WinBlock found in the scene as a single instance for components to have injected.
 */
#include "mechanics/runner/RunnerInstaller.h"

#include "engine/di/DependencyContainer.h"
#include "mechanics/runner/WinBlock.h"

void RunnerInstaller::InstallBindings(Engine::DependencyContainer& c) {
    c.Bind<Tovik_Runner::WinBlock>().FromComponentInHierarchy().AsSingle();
}

ZELBO_COMPONENT(RunnerInstaller, "RunnerInstaller");
