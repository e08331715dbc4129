/*
 * Builds a SelectorInput from the two layer masks set on this component and shares the
 * container-owned instance.
 */
#include "game/input/SelectorInputInstaller.h"

#include "engine/di/DependencyContainer.h"
#include "game/input/SelectorInput.h"

void SelectorInputInstaller::Describe(Engine::TypeBuilder<SelectorInputInstaller>& t) {
    t.Field("selectionLayer", &SelectorInputInstaller::selectionLayer);
    t.Field("floorLayer", &SelectorInputInstaller::floorLayer);
}

void SelectorInputInstaller::InstallBindings(Engine::DependencyContainer& c) {
    // The masks go in through the constructor, so they must hold their final values before the
    // bindings are installed; only the signal hub and haptics arrive by injection.
    auto* input = c.Own(std::make_unique<Tovik::SelectorInput>(selectionLayer, floorLayer));
    c.Bind<Tovik::SelectorInput>().FromInstance(input).AsSingle();
    c.QueueForInject(input);
}

ZELBO_COMPONENT(SelectorInputInstaller, "SelectorInputInstaller");
