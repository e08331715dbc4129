#pragma once
// Binds a tap-position input over the given layers and declares its (unfired) signal.
#include "engine/di/Installer.h"
#include "engine/math/Math.h"

class TapPositionInstaller : public Engine::SceneInstaller {
public:
    /// Declared for levels that publish the tapped position; the input itself never fires it.
    struct TapPositionSignal {
        Engine::Vec3 Position{0, 0, 0};
        static void Describe(Engine::TypeBuilder<TapPositionSignal>& t);
    };

    Engine::LayerMask selectionLayer;
    static void Describe(Engine::TypeBuilder<TapPositionInstaller>& t);
    void InstallBindings(Engine::DependencyContainer& container) override;
};
