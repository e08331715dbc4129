#pragma once
// The finish block of a running track: a level block that the runner's progress and the level's end
// look for.
#include "game/LevelBlock.h"

namespace Tovik_Runner {

class WinBlock : public Zelbo::LevelBlock {
public:
    static void Describe(Engine::TypeBuilder<WinBlock>& t);
};

}  // namespace Tovik_Runner
