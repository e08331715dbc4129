/*
 * Registers one container-owned PullReleaseInput together with the float that sets its dead zone.
 */
#include "game/input/PullReleaseInputInstaller.h"

#include "engine/di/DependencyContainer.h"
#include "game/input/PullReleaseInput.h"

void PullReleaseInputInstaller::Describe(Engine::TypeBuilder<PullReleaseInputInstaller>& t) {
    t.Field("minDistance", &PullReleaseInputInstaller::minDistance);
}

void PullReleaseInputInstaller::InstallBindings(Engine::DependencyContainer& c) {
    auto* input = c.Own(std::make_unique<Tovik::PullReleaseInput>());
    c.Bind<Tovik::PullReleaseInput>().FromInstance(input).AsSingle();
    c.QueueForInject(input);
    // The binding needs a pointer that outlives this call, so the container owns a copy; later
    // changes to minDistance do not reach it. The condition keeps this bare float from being
    // handed to other types.
    float* dead = c.Own(std::make_unique<float>(minDistance));
    c.Bind<float>().FromInstance(dead).WhenInjectedInto<Tovik::PullReleaseInput>();
}

ZELBO_COMPONENT(PullReleaseInputInstaller, "PullReleaseInputInstaller");
