/*
 * Creates the scene's Tovik::TapTransform, supplies the layer mask it picks from, and declares the
 * signal it fires.
 */
#include "game/input/TapTransformInstaller.h"

#include "engine/di/DependencyContainer.h"
#include "game/input/TapTransform.h"

void TapTransformInstaller::TapTransformSignal::Describe(Engine::TypeBuilder<TapTransformSignal>& t) {
    t.Field("TapTransform", &TapTransformSignal::TapTransform);
}
ZELBO_SIGNAL(TapTransformInstaller::TapTransformSignal, "TapTransformInstaller.TapTransformSignal");

void TapTransformInstaller::Describe(Engine::TypeBuilder<TapTransformInstaller>& t) {
    t.Field("selectionLayer", &TapTransformInstaller::selectionLayer);
}

void TapTransformInstaller::InstallBindings(Engine::DependencyContainer& c) {
    auto* input = c.Own(std::make_unique<Tovik::TapTransform>());
    c.Bind<Tovik::TapTransform>().FromInstance(input).AsSingle();
    c.QueueForInject(input);
    // The container owns a copy of the mask, and the input holds a pointer to it.
    auto* mask = c.Own(std::make_unique<Engine::LayerMask>(selectionLayer));
    // No id is needed, as the input asks for a single mask; the condition keeps it from other
    // classes that inject a LayerMask.
    c.Bind<Engine::LayerMask>().FromInstance(mask).WhenInjectedInto<Tovik::TapTransform>();
    c.DeclareSignal<TapTransformSignal>(true);
}

ZELBO_COMPONENT(TapTransformInstaller, "TapTransformInstaller");
