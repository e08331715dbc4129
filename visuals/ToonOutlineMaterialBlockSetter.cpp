/*
 * Adds the outline's colour and width to both directions of the toon setter. The base class drives
 * the flow and calls these overrides, so Start, the slot choice and the block's read and
 * write-back are inherited.
 */
#include "visuals/ToonOutlineMaterialBlockSetter.h"

#include "engine/render/ShaderPropertyId.h"

namespace Tovik {

const int ToonOutlineMaterialBlockSetter::OUTLINE_COLOR = Engine::ShaderPropertyId::Of("_OutlineColor");
const int ToonOutlineMaterialBlockSetter::OUTLINE = Engine::ShaderPropertyId::Of("_Outline");

void ToonOutlineMaterialBlockSetter::Describe(Engine::TypeBuilder<ToonOutlineMaterialBlockSetter>& t) {
    t.Base<ToonMaterialBlockSetter>();
    t.Field("outlineColor", &ToonOutlineMaterialBlockSetter::outlineColor);
    t.Field("outlineWidth", &ToonOutlineMaterialBlockSetter::outlineWidth);
}
ZELBO_COMPONENT(ToonOutlineMaterialBlockSetter, "Tovik.ToonOutlineMaterialBlockSetter");

void ToonOutlineMaterialBlockSetter::InitializePropertyBlock() {
    // The base step fills in the toon colours; without this call the block would get only the
    // outline values.
    ToonMaterialBlockSetter::InitializePropertyBlock();
    PropBlock.SetColor(OUTLINE_COLOR, outlineColor);
    PropBlock.SetFloat(OUTLINE, outlineWidth);
}

void ToonOutlineMaterialBlockSetter::InitializeVariables(Engine::MeshRenderer* meshRenderer) {
    ToonMaterialBlockSetter::InitializeVariables(meshRenderer);
    // The base call returns quietly when the renderer or material is missing, so both are checked
    // again here.
    if (!meshRenderer) return;
    const auto material = meshRenderer->GetSharedMaterial(static_cast<size_t>(std::max(0, materialIndex)));
    if (!material) return;
    outlineColor = material->GetColor(OUTLINE_COLOR);
    outlineWidth = material->GetFloat(OUTLINE);
}

}  // namespace Tovik
