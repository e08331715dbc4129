#pragma once
// Declares the swipe signal of swipe-driven levels on the scene's container. The swipe schemes
// (SwipeInput on a scene object, DragSwipeInput bound by DragSwipeInputInstaller) fire it.
#include "engine/di/Installer.h"
#include "engine/ui/SwipeKind.h"

class SwipeInputInstaller : public Engine::SceneInstaller {
public:
    /// A swipe was recognised, in this direction.
    struct SwipeGestureSignal {
        Engine::SwipeKind SwipeDirection = Engine::SwipeKind::None;
        static void Describe(Engine::TypeBuilder<SwipeGestureSignal>& t);
    };

    void InstallBindings(Engine::DependencyContainer& container) override;
};
