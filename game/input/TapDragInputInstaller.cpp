/*
 * Adds one Tovik::TapDragInput to the scene's container and gives it two layer masks of the same
 * type, told apart by a string id. InstallBindings copies the masks out of the installer's
 * described fields, so changing those fields afterwards does not reach the input. The three
 * signals are declared in the same call, next to the bindings.
 */
#include "game/input/TapDragInputInstaller.h"

#include "engine/di/DependencyContainer.h"

namespace {
// Both masks are bound as Engine::LayerMask, so this id is all that separates them; the strings
// must match the ids the receiving class asks for.
const char* IdOf(TapDragInputInstaller::LayerType type) {
    return type == TapDragInputInstaller::LayerType::Selection ? "Selection" : "Object";
}
}  // namespace

void TapDragInputInstaller::TapTransformSignal::Describe(Engine::TypeBuilder<TapTransformSignal>& t) {
    t.Field("TapTransform", &TapTransformSignal::TapTransform);
    t.Field("TapPosition", &TapTransformSignal::TapPosition);
}
void TapDragInputInstaller::DraggingTransformSignal::Describe(
    Engine::TypeBuilder<DraggingTransformSignal>& t) {
    t.Field("CursorOver", &DraggingTransformSignal::CursorOver);
    t.Field("DraggingTransform", &DraggingTransformSignal::DraggingTransform);
    t.Field("DragPosition", &DraggingTransformSignal::DragPosition);
}
ZELBO_SIGNAL(TapDragInputInstaller::TapTransformSignal, "TapDragInputInstaller.TapTransformSignal");
ZELBO_SIGNAL(TapDragInputInstaller::DraggingTransformSignal, "TapDragInputInstaller.DraggingTransformSignal");
ZELBO_SIGNAL(TapDragInputInstaller::DragEndSignal, "TapDragInputInstaller.DragEndSignal");

void TapDragInputInstaller::Describe(Engine::TypeBuilder<TapDragInputInstaller>& t) {
    t.Field("selectionLayer", &TapDragInputInstaller::selectionLayer);
    t.Field("objectLayer", &TapDragInputInstaller::objectLayer);
}

void TapDragInputInstaller::InstallBindings(Engine::DependencyContainer& c) {
    auto* input = c.Own(std::make_unique<Tovik::TapDragInput>());
    c.Bind<Tovik::TapDragInput>().FromInstance(input).AsSingle();
    // The masks are bound only further down, so the input is queued for injection here and not
    // filled on the spot.
    c.QueueForInject(input);
    auto* selection = c.Own(std::make_unique<Engine::LayerMask>(selectionLayer));
    // Limited to Tovik::TapDragInput, so this mask does not answer a LayerMask request from
    // another class.
    c.Bind<Engine::LayerMask>()
        .FromInstance(selection)
        .WithId(IdOf(LayerType::Selection))
        .WhenInjectedInto<Tovik::TapDragInput>();
    auto* object = c.Own(std::make_unique<Engine::LayerMask>(objectLayer));
    c.Bind<Engine::LayerMask>()
        .FromInstance(object)
        .WithId(IdOf(LayerType::Object))
        .WhenInjectedInto<Tovik::TapDragInput>();
    c.DeclareSignal<TapTransformSignal>(true);
    c.DeclareSignal<DraggingTransformSignal>(true);
    c.DeclareSignal<DragEndSignal>(true);
}

ZELBO_COMPONENT(TapDragInputInstaller, "TapDragInputInstaller");
