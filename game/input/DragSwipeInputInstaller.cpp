/*
 * Hands one container-owned DragSwipeInput to the scene's container as a shared binding and queues
 * that same instance to receive its dependencies.
 */
#include "game/input/DragSwipeInputInstaller.h"

#include "engine/di/DependencyContainer.h"
#include "game/input/DragSwipeInput.h"

void DragSwipeInputInstaller::InstallBindings(Engine::DependencyContainer& c) {
    auto* input = c.Own(std::make_unique<Tovik::DragSwipeInput>());
    c.Bind<Tovik::DragSwipeInput>().FromInstance(input).AsSingle();
    c.QueueForInject(input);
}

ZELBO_COMPONENT(DragSwipeInputInstaller, "DragSwipeInputInstaller");
