#pragma once
// Binds the rope services of a level: the solver (a copy of its template, made when first needed),
// the shared blueprint, the rope material (for RopeConnector only), the connector (as itself and as
// IConnector) and, for each component that asks, the rope on its own object.
#include <memory>

#include "engine/di/Installer.h"

namespace Engine {
class Material;
class RopeBlueprint;
}  // namespace Engine

namespace Tovik_Rope {

class RopeInstaller : public Engine::SceneInstaller {
public:
    Engine::TemplateRef ropeSolverTemplate;
    std::shared_ptr<Engine::RopeBlueprint> ropeBlueprint;
    std::shared_ptr<Engine::Material> ropeMaterial;
    static void Describe(Engine::TypeBuilder<RopeInstaller>& t);
    void InstallBindings(Engine::DependencyContainer& container) override;
};

}  // namespace Tovik_Rope
