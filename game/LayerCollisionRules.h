#pragma once
// The level's layer collision matrix: pairs of layers (by name) whose colliders pass through each
// other, set when the level is created. The hero passes through the bones of stickmen this way.
#include <string>
#include <vector>

#include "engine/core/SceneComponent.h"

namespace Zelbo {

struct LayerPair {
    std::string a;
    std::string b;
    static void Describe(Engine::TypeBuilder<LayerPair>& t);
};

class LayerCollisionRules : public Engine::SceneComponent {
public:
    std::vector<LayerPair> ignore;
    static void Describe(Engine::TypeBuilder<LayerCollisionRules>& t);
    void Awake() override;
};

}  // namespace Zelbo
