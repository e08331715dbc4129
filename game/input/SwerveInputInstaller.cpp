#include "game/input/SwerveInputInstaller.h"

#include "engine/di/DependencyContainer.h"
#include "game/input/SwerveInput.h"

void SwerveInputInstaller::InstallBindings(Engine::DependencyContainer& c) {
    auto* input = c.Own(std::make_unique<Tovik::SwerveInput>());
    // One binding under its class and its interface, so that the service takes its roles once.
    c.BindInterfacesTo<Tovik::SwerveInput, Tovik::SwerveInput, Tovik::ISwerveInput>()
        .FromInstance(input)
        .AsSingle();
    c.QueueForInject(input);
}

ZELBO_COMPONENT(SwerveInputInstaller, "SwerveInputInstaller");
