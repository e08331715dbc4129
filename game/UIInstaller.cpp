/*
 * Binds the UIUtils component found in the scene hierarchy as a single instance for injection into
 * others.
 */
#include "game/UIInstaller.h"

#include "engine/di/DependencyContainer.h"
#include "game/ui/UIUtils.h"

namespace Zelbo {

void UIInstaller::InstallBindings(Engine::DependencyContainer& container) {
    container.Bind<Tovik::UIUtils>().FromComponentInHierarchy().AsSingle();
}

ZELBO_COMPONENT(UIInstaller, "UIInstaller");

}  // namespace Zelbo
