/*
 * Describes the tutorial component's one text field by name and registers the component type.
 */
#include "game/LevelTutorial.h"

#include "engine/core/TypeRegistry.h"

namespace Zelbo {

void LevelTutorial::Describe(Engine::TypeBuilder<LevelTutorial>& t) {
    t.Field("text", &LevelTutorial::text);
}

ZELBO_COMPONENT(LevelTutorial, "LevelTutorial");

}  // namespace Zelbo
