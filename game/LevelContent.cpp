// Level blocks, stages, the two authoring layouts and the coin switch.
#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/ActiveBelow.h"
#include "game/BlocksGenerator.h"
#include "game/CurrencyTag.h"
#include "game/GameConfig.h"
#include "game/GemGenerator.h"
#include "game/GemsController.h"
#include "game/LevelBlock.h"
#include "game/StageLevelBlock.h"

namespace Zelbo {

void LevelBlock::Describe(Engine::TypeBuilder<LevelBlock>& t) {
    t.Field("zLength", &LevelBlock::zLength);
}

void StageLevelBlock::Describe(Engine::TypeBuilder<StageLevelBlock>& t) {
    t.Field("stageAnchor", &StageLevelBlock::stageAnchor);
    t.Field("_renderer", &StageLevelBlock::_renderer);
    t.Field("_multiplier", &StageLevelBlock::_multiplier);
    t.Field("_lastStage", &StageLevelBlock::_lastStage);
    t.Method("Activate", &StageLevelBlock::Activate);
}

// Stores the stage's values and derives its label from the multiplier: 3 gives "x3".
void StageLevelBlock::Init(int multiplier, bool lastStage) {
    _multiplier = multiplier;
    _lastStage = lastStage;
    stageText = "x" + std::to_string(multiplier);
}

// Tweens the _Color of the renderer's first material from its present value to opaque green.
// Without a renderer or a material it does nothing.
void StageLevelBlock::Activate() {
    Engine::MeshRenderer* r = _renderer.Get();
    if (!r) return;
    std::shared_ptr<Engine::Material> m = r->GetMaterial(0);
    if (!m) return;
    // Both lambdas capture the shared pointer by value, so the material stays alive for as long as
    // the tween holds them.
    Engine::Tweens::ColorTo([m] { return m->GetColor("_Color"); },
                            [m](const Engine::ColorRGBA& c) { m->SetColor("_Color", c); },
                            Engine::ColorRGBA(0, 1, 0, 1), 0.5f, r);
}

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
    // A negative initSize becomes 0 before the cast, since a negative number cast to size_t would
    // ask for an enormous list. Existing entries are discarded: initSize 3 leaves exactly three
    // copies of defaultBlock.
    blocksTemplates.assign(static_cast<size_t>(std::max(0, initSize)), defaultBlock);
}

void GemGenerator::Describe(Engine::TypeBuilder<GemGenerator>& t) {
    t.Field("numCurrency", &GemGenerator::numCurrency);
    t.Field("zSpread", &GemGenerator::zSpread);
    t.Field("xSpreadFactor", &GemGenerator::xSpreadFactor);
    t.Field("endClip", &GemGenerator::endClip);
    t.Field("frontClip", &GemGenerator::frontClip);
    t.Field("mirror", &GemGenerator::mirror);
    t.Field("separation", &GemGenerator::separation);
    t.Field("curve", &GemGenerator::curve);
    t.Field("currencyTemplate", &GemGenerator::currencyTemplate);
    t.Field("_points", &GemGenerator::_points);
    t.Method("InitWithDefault", &GemGenerator::InitWithDefault);
    t.Method("Generate", &GemGenerator::Generate);
}

void GemGenerator::InitWithDefault() {
    // A numCurrency of 0 or less is treated as 1, which keeps n usable as a divisor and still
    // yields both end points.
    const int n = std::max(1, numCurrency);
    const Engine::Vec3 p = Object()->Position();
    // n counts intervals, not points, so a line holds one entry more than n.
    const size_t line = static_cast<size_t>(n) + 1;
    // The list gets its full size before the loop, because the loop writes by index and the two
    // halves are filled in the same pass.
    _points.assign(mirror ? 2 * line : line, Engine::Vec3(0, 0, 0));
    const Engine::Vec3 side(separation, 0, 0);
    for (int k = 0; k <= n; ++k) {
        // t runs from 0 to 1 with both ends included. For n 10, zSpread 5 and k 5, the curve is
        // read at 0.5 and z is 2.5.
        const float t = static_cast<float>(k) / static_cast<float>(n);
        const float z = static_cast<float>(k) * (zSpread / static_cast<float>(n));
        const float c = curve.Evaluate(t) * xSpreadFactor;
        const size_t i = static_cast<size_t>(k);
        // The sideways shift applies only when there are two lines; a single line stays centred on
        // the generator.
        _points[i] = p + Engine::Vec3(c, 0, z) + (mirror ? side : Engine::Vec3(0, 0, 0));
        // The curve offset and the shift both change sign, which reflects the line across the
        // generator's x. With c 1 and separation 2, the pair stands at +3 and -3, so separation is
        // half the distance between two straight lines.
        if (mirror) _points[line + i] = p + Engine::Vec3(-c, 0, z) - side;
    }
}

void GemsController::Describe(Engine::TypeBuilder<GemsController>& t) {
    t.Inject("_gameConfig", &GemsController::_gameConfig);
}

void GemsController::Awake() {
    // The list is complete before the first SetActive call, so switching objects off cannot change
    // which tags are found.
    _currencyTags = ActiveComponentsBelow<CurrencyTag>(*Object());
    // The configuration pointer is tested first; when it is null the coins are switched off.
    const bool on = _gameConfig && _gameConfig->gameSettings.useGems;
    for (CurrencyTag* tag : _currencyTags) tag->Object()->SetActive(on);
}

ZELBO_COMPONENT(LevelBlock, "LevelBlock");
ZELBO_COMPONENT(StageLevelBlock, "StageLevelBlock");
ZELBO_COMPONENT(BlocksGenerator, "BlocksGenerator");
ZELBO_COMPONENT(GemGenerator, "GemGenerator");
ZELBO_COMPONENT(GemsController, "GemsController");

}  // namespace Zelbo
