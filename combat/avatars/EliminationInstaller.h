#pragma once
// The bindings of a stickman-elimination level beside its LevelInstaller: each stickman's animation and
// state controller, taken from the stickman's own object.
#include "engine/di/Installer.h"

namespace Tovik_Elimination {

class EliminationInstaller : public Engine::SceneInstaller {
public:
    void InstallBindings(Engine::DependencyContainer& container) override;
};

}  // namespace Tovik_Elimination
