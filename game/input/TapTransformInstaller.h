#pragma once
// Binds the tap-transform input with the layers it can pick and declares its signal.
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Installer.h"

class TapTransformInstaller : public Engine::SceneInstaller {
public:
    /// A press picked this object.
    struct TapTransformSignal {
        Engine::Ref<Engine::SceneObject> TapTransform;
        static void Describe(Engine::TypeBuilder<TapTransformSignal>& t);
    };

    Engine::LayerMask selectionLayer;
    static void Describe(Engine::TypeBuilder<TapTransformInstaller>& t);
    void InstallBindings(Engine::DependencyContainer& container) override;
};
