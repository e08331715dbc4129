/*
 * Hands the render settings a sky material, either the given one or a gradient made from the two
 * colours, on enabling and on every Apply.
 */
#include "engine/render/Sky.h"

#include "engine/render/RenderSettings.h"

namespace Engine {

void Sky::Describe(TypeBuilder<Sky>& t) {
    t.Field("topColor", &Sky::topColor);
    t.Field("bottomColor", &Sky::bottomColor);
    t.Field("material", &Sky::material);
    t.Method("Apply", &Sky::Apply);
}
ZELBO_COMPONENT(Sky, "Sky");

void Sky::OnEnable() {
    Apply();
}

void Sky::Apply() {
    if (material) {
        RenderSettings::SetSkybox(material);
        return;
    }
    // Built anew each time, so a gradient handed over earlier keeps its colours.
    auto m = std::make_shared<Material>(Shader::Sky(), "Sky");
    m->SetColor(ShaderIds::Get().topColor, topColor);
    m->SetColor(ShaderIds::Get().bottomColor, bottomColor);
    RenderSettings::SetSkybox(std::move(m));
}

}  // namespace Engine
