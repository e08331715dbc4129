/*
 * Registers the block component and its length along the track.
 */
#include "game/LevelBlock.h"

namespace Zelbo {

void LevelBlock::Describe(Engine::TypeBuilder<LevelBlock>& t) {
    t.Field("zLength", &LevelBlock::zLength);
}

ZELBO_COMPONENT(LevelBlock, "LevelBlock");

}  // namespace Zelbo
