#pragma once
// One block of a forward-running track, with its length along the track (z).
#include "engine/core/SceneComponent.h"

namespace Zelbo {

class LevelBlock : public Engine::SceneComponent {
public:
    float zLength = 0;
    static void Describe(Engine::TypeBuilder<LevelBlock>& t);
    float ZLength() const { return zLength; }
};

}  // namespace Zelbo
