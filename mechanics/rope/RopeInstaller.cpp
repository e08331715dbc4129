/*
 * Fills the container with what RopeConnector and the rope components ask for. The blueprint and
 * material come straight from the installer's fields, the connector is built on the spot, and the
 * solver waits in a factory method until something requests it.
 */
#include "mechanics/rope/RopeInstaller.h"

#include "engine/di/DependencyContainer.h"
#include "engine/physics/Rope.h"
#include "engine/physics/RopeSolver.h"
#include "engine/render/Material.h"
#include "engine/scene/Instantiate.h"
#include "mechanics/rope/RopeConnector.h"

namespace Tovik_Rope {

void RopeInstaller::Describe(Engine::TypeBuilder<RopeInstaller>& t) {
    t.Field("ropeSolverTemplate", &RopeInstaller::ropeSolverTemplate);
    t.Field("ropeBlueprint", &RopeInstaller::ropeBlueprint);
    t.Field("ropeMaterial", &RopeInstaller::ropeMaterial);
}
ZELBO_COMPONENT(RopeInstaller, "RopeInstaller");

void RopeInstaller::InstallBindings(Engine::DependencyContainer& c) {
    // The factory runs later, so it captures its own copy of the reference and does not depend on
    // this installer.
    const Engine::TemplateRef solverTemplate = ropeSolverTemplate;
    c.Bind<Engine::RopeSolver>()
        .FromMethod([solverTemplate](Engine::DependencyContainer& container) -> Engine::RopeSolver* {
            if (!solverTemplate.doc || !container.GetScene()) return nullptr;
            Engine::SceneObject* copy = Engine::InstantiateInScene(solverTemplate, *container.GetScene());
            return copy->GetComponentInChildren<Engine::RopeSolver>(true);
        })
        .AsSingle();
    c.Bind<Engine::RopeBlueprint>().FromInstance(ropeBlueprint.get());
    c.Bind<Engine::Material>().FromInstance(ropeMaterial.get()).WhenInjectedInto<RopeConnector>();
    // The container takes ownership, and the raw pointer serves both bindings below, so asking for
    // the class or the interface yields the same object.
    auto* connector = c.Own(std::make_unique<RopeConnector>());
    c.Bind<RopeConnector>().FromInstance(connector).AsSingle();
    c.BindInterfacesTo<RopeConnector, IConnector>().FromInstance(connector).AsSingle();
    // The connector was built by hand with no dependencies, so it still has to be queued to
    // receive them.
    c.QueueForInject(connector);
    c.Bind<Engine::Rope>().FromComponentSibling().AsTransient();
}

}  // namespace Tovik_Rope
