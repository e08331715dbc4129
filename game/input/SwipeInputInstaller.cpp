#include "game/input/SwipeInputInstaller.h"

#include "engine/di/DependencyContainer.h"

void SwipeInputInstaller::SwipeGestureSignal::Describe(Engine::TypeBuilder<SwipeGestureSignal>& t) {
    t.Field("SwipeDirection", &SwipeGestureSignal::SwipeDirection);
}

void SwipeInputInstaller::InstallBindings(Engine::DependencyContainer& c) {
    // A hook for levels: a swipe that nobody listens to is not worth a warning.
    c.DeclareSignal<SwipeGestureSignal>(true);
}

ZELBO_SIGNAL(SwipeInputInstaller::SwipeGestureSignal, "SwipeInputInstaller.SwipeGestureSignal");
ZELBO_COMPONENT(SwipeInputInstaller, "SwipeInputInstaller");
