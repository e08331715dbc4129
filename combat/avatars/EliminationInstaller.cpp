/*
 * Binds the avatar animation and state controller to sibling components, so that a component
 * asking for one gets it from its own stickman's object.
 */
#include "combat/avatars/EliminationInstaller.h"

#include "combat/avatars/AvatarAnimation.h"
#include "combat/avatars/AvatarStateController.h"
#include "engine/di/DependencyContainer.h"

namespace Tovik_Elimination {

void EliminationInstaller::InstallBindings(Engine::DependencyContainer& c) {
    c.Bind<AvatarAnimation>().FromComponentSibling().AsTransient();
    c.Bind<AvatarStateController>().FromComponentSibling().AsTransient();
}

ZELBO_COMPONENT(EliminationInstaller, "Tovik_Elimination.EliminationInstaller");

}  // namespace Tovik_Elimination
