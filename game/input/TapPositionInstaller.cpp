/*
 * Creates the scene's Tovik::TapPosition over the configured layers, binds it as the single
 * instance, and declares the position signal beside it.
 */
#include "game/input/TapPositionInstaller.h"

#include "engine/di/DependencyContainer.h"
#include "game/input/TapPosition.h"

void TapPositionInstaller::TapPositionSignal::Describe(Engine::TypeBuilder<TapPositionSignal>& t) {
    t.Field("Position", &TapPositionSignal::Position);
}
ZELBO_SIGNAL(TapPositionInstaller::TapPositionSignal, "TapPositionInstaller.TapPositionSignal");

void TapPositionInstaller::Describe(Engine::TypeBuilder<TapPositionInstaller>& t) {
    t.Field("selectionLayer", &TapPositionInstaller::selectionLayer);
}

void TapPositionInstaller::InstallBindings(Engine::DependencyContainer& c) {
    // The mask goes in through the constructor, so no LayerMask binding is needed; injection
    // supplies only the haptics manager and the signal hub.
    auto* input = c.Own(std::make_unique<Tovik::TapPosition>(selectionLayer));
    c.Bind<Tovik::TapPosition>().FromInstance(input).AsSingle();
    c.QueueForInject(input);
    c.DeclareSignal<TapPositionSignal>(true);
}

ZELBO_COMPONENT(TapPositionInstaller, "TapPositionInstaller");
