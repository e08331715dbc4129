/*
 * Registers a LevelBlock that adds only its own type to look up by.
 */
#include "mechanics/runner/WinBlock.h"

#include "engine/core/TypeRegistry.h"

namespace Tovik_Runner {

void WinBlock::Describe(Engine::TypeBuilder<WinBlock>& t) {
    t.Base<Zelbo::LevelBlock>();
}

ZELBO_COMPONENT(WinBlock, "Tovik_Runner.WinBlock");

}  // namespace Tovik_Runner
