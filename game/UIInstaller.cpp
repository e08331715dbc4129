#include "game/UIInstaller.h"

#include "engine/di/DependencyContainer.h"

namespace Zelbo {

// The UI scene's bindings (its UIUtils, in hierarchy and single) come with the UI classes they bind.
void UIInstaller::InstallBindings(Engine::DependencyContainer&) {}

ZELBO_COMPONENT(UIInstaller, "UIInstaller");

}  // namespace Zelbo
