#pragma once
// Authoring tool of a running track: the block sequence, the stages and the final block. The game
// build carries only the data; blocks are placed by the authoring tool.
#include <vector>

#include "engine/core/FieldCodec.h"
#include "engine/core/SceneComponent.h"

namespace Zelbo {

class BlocksGenerator : public Engine::SceneComponent {
public:
    int initSize = 5;
    int numStages = 20;
    Engine::TemplateRef defaultBlock;
    Engine::TemplateRef finalBlockTemplate;
    Engine::TemplateRef stageLevelBlock;
    std::vector<Engine::TemplateRef> blocksTemplates;

    static void Describe(Engine::TypeBuilder<BlocksGenerator>& t);
    /// The block sequence becomes `initSize` default blocks.
    void InitWithDefault();
    /// Placement happens in the authoring tool only.
    void Generate() {}
    const std::vector<Engine::Vec3>& Points() const { return _points; }

private:
    std::vector<Engine::Vec3> _points;
};

}  // namespace Zelbo
