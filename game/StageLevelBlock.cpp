/*
 * Keeps a stage's multiplier, last-stage flag and label, and highlights its slab by tweening the
 * material's colour. Init sets the three values together.
 */
#include "game/StageLevelBlock.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tweens.h"

namespace Zelbo {

void StageLevelBlock::Describe(Engine::TypeBuilder<StageLevelBlock>& t) {
    t.Field("stageAnchor", &StageLevelBlock::stageAnchor);
    t.Field("_renderer", &StageLevelBlock::_renderer);
    t.Field("_multiplier", &StageLevelBlock::_multiplier);
    t.Field("_lastStage", &StageLevelBlock::_lastStage);
    t.Method("Activate", &StageLevelBlock::Activate);
}

// Number and label are set together so they agree: a multiplier of 3 gives "x3".
void StageLevelBlock::Init(int multiplier, bool lastStage) {
    _multiplier = multiplier;
    _lastStage = lastStage;
    stageText = "x" + std::to_string(multiplier);
}

// Without a renderer or a first material this does nothing.
void StageLevelBlock::Activate() {
    Engine::MeshRenderer* r = _renderer.Get();
    if (!r) return;
    std::shared_ptr<Engine::Material> m = r->GetMaterial(0);
    if (!m) return;
    // Both lambdas capture the shared pointer by value, so the material stays alive as long as the
    // tween holds them.
    Engine::Tweens::ColorTo([m] { return m->GetColor("_Color"); },
                            [m](const Engine::ColorRGBA& c) { m->SetColor("_Color", c); },
                            Engine::ColorRGBA(0, 1, 0, 1), 0.5f, r);
}

ZELBO_COMPONENT(StageLevelBlock, "StageLevelBlock");

}  // namespace Zelbo
