#pragma once
// A score-multiplier stage at the end of a running track: where its content stands, its slab, and the
// "x" label of its multiplier.
#include <string>

#include "engine/core/SceneComponent.h"

namespace Engine {
class MeshRenderer;
}

namespace Zelbo {

class StageLevelBlock : public Engine::SceneComponent {
public:
    Engine::Ref<Engine::SceneObject> stageAnchor;
    Engine::Ref<Engine::MeshRenderer> _renderer;

    static void Describe(Engine::TypeBuilder<StageLevelBlock>& t);
    void Init(int multiplier, bool lastStage);
    /// Turns the slab green over half a second.
    void Activate();

    Engine::SceneObject* StageAnchor() const { return stageAnchor.Get(); }
    int Multiplier() const { return _multiplier; }
    bool LastStage() const { return _lastStage; }
    /// What the stage's label shows ("x3").
    const std::string& StageText() const { return stageText; }

private:
    std::string stageText;
    int _multiplier = 0;
    bool _lastStage = false;
};

}  // namespace Zelbo
