/*
 * Moves toon colours between the component's fields, the renderer's property block and the shared
 * material. Start finds the renderer and writes the fields into its block through
 * SetPropertyBlock; GetPropertiesFromShader goes the other way, from the material into the fields.
 * Both leave the actual choice of properties to a virtual step that subclasses extend.
 */
#include "visuals/ToonMaterialBlockSetter.h"

#include "engine/core/SceneObject.h"
#include "engine/render/ShaderPropertyId.h"

namespace Tovik {

const int ToonMaterialBlockSetter::COLOR = Engine::ShaderPropertyId::Of("_Color");
const int ToonMaterialBlockSetter::H_COLOR = Engine::ShaderPropertyId::Of("_HColor");
const int ToonMaterialBlockSetter::S_COLOR = Engine::ShaderPropertyId::Of("_SColor");
const int ToonMaterialBlockSetter::MAIN_TEX = Engine::ShaderPropertyId::Of("_MainTex");

void ToonMaterialBlockSetter::Describe(Engine::TypeBuilder<ToonMaterialBlockSetter>& t) {
    t.Field("materialIndex", &ToonMaterialBlockSetter::materialIndex);
    t.Field("color", &ToonMaterialBlockSetter::color);
    t.Field("highlightColor", &ToonMaterialBlockSetter::highlightColor);
    t.Field("shadowColor", &ToonMaterialBlockSetter::shadowColor);
    t.Field("mainTexture", &ToonMaterialBlockSetter::mainTexture);
    t.Method("SetPropertyBlock", &ToonMaterialBlockSetter::SetPropertyBlock);
    t.Method("GetPropertiesFromShader", &ToonMaterialBlockSetter::GetPropertiesFromShader);
}
ZELBO_COMPONENT(ToonMaterialBlockSetter, "Tovik.ToonMaterialBlockSetter");

void ToonMaterialBlockSetter::Start() {
    MeshRenderer = Engine::Ref<Engine::MeshRenderer>(Object()->GetComponent<Engine::MeshRenderer>());
    PropBlock = Engine::MaterialPropertyBlock();
    SetPropertyBlock();
}

void ToonMaterialBlockSetter::SetPropertyBlock() {
    Engine::MeshRenderer* renderer = MeshRenderer.Get();
    if (!renderer) renderer = Object()->GetComponent<Engine::MeshRenderer>();  // before the first frame
    if (!renderer) return;
    // A negative index falls back to the first slot: -1 becomes 0.
    const auto slot = static_cast<size_t>(std::max(0, materialIndex));
    // The renderer's current block is read first, so properties that this setter does not write
    // survive the write-back.
    renderer->GetPropertyBlock(PropBlock, slot);
    InitializePropertyBlock();
    renderer->SetPropertyBlock(PropBlock, slot);
}

void ToonMaterialBlockSetter::InitializePropertyBlock() {
    PropBlock.SetColor(COLOR, color);
    PropBlock.SetColor(H_COLOR, highlightColor);
    PropBlock.SetColor(S_COLOR, shadowColor);
    // A null texture writes nothing, so one already in the block stays, and without one the
    // material's own is used.
    if (mainTexture) PropBlock.SetTexture(MAIN_TEX, mainTexture);
}

// Overwrites the fields but not the block, so the renderer looks the same until SetPropertyBlock
// runs.
void ToonMaterialBlockSetter::GetPropertiesFromShader() {
    InitializeVariables(Object()->GetComponent<Engine::MeshRenderer>());
}

void ToonMaterialBlockSetter::InitializeVariables(Engine::MeshRenderer* meshRenderer) {
    if (!meshRenderer) return;
    const auto material = meshRenderer->GetSharedMaterial(static_cast<size_t>(std::max(0, materialIndex)));
    // Without a renderer or a material in the slot the fields keep their values.
    if (!material) return;
    color = material->GetColor(COLOR);
    highlightColor = material->GetColor(H_COLOR);
    shadowColor = material->GetColor(S_COLOR);
    mainTexture = material->GetTexture(MAIN_TEX);
}

}  // namespace Tovik
