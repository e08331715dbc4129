/*
 * Describes the track's authored data and its two operations to the engine by name, and can reset
 * the block sequence to the default block.
 */
#include "game/BlocksGenerator.h"

#include <algorithm>

namespace Zelbo {

void BlocksGenerator::Describe(Engine::TypeBuilder<BlocksGenerator>& t) {
    t.Field("initSize", &BlocksGenerator::initSize);
    t.Field("numStages", &BlocksGenerator::numStages);
    t.Field("defaultBlock", &BlocksGenerator::defaultBlock);
    t.Field("finalBlockTemplate", &BlocksGenerator::finalBlockTemplate);
    t.Field("stageLevelBlock", &BlocksGenerator::stageLevelBlock);
    t.Field("blocksTemplates", &BlocksGenerator::blocksTemplates);
    t.Field("_points", &BlocksGenerator::_points);
    t.Method("InitWithDefault", &BlocksGenerator::InitWithDefault);
    t.Method("Generate", &BlocksGenerator::Generate);
}

void BlocksGenerator::InitWithDefault() {
    // The whole list is replaced, so earlier entries are lost. A negative initSize counts as 0 and
    // empties it; cast directly, it would become a huge size.
    blocksTemplates.assign(static_cast<size_t>(std::max(0, initSize)), defaultBlock);
}

ZELBO_COMPONENT(BlocksGenerator, "BlocksGenerator");

}  // namespace Zelbo
