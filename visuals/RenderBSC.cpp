/*
 * Registers the three image values as fields and writes them into the effect's material each time
 * ScreenEffect hands it out, so an edited field shows at the next request.
 */
#include "visuals/RenderBSC.h"

void RenderBSC::Describe(Engine::TypeBuilder<RenderBSC>& t) {
    t.Base<ScreenEffect>();
    t.Field("brightness", &RenderBSC::brightness);
    t.Field("saturation", &RenderBSC::saturation);
    t.Field("contrast", &RenderBSC::contrast);
}
ZELBO_COMPONENT(RenderBSC, "RenderBSC");

void RenderBSC::SetParameters(Engine::Material& material) const {
    const auto& id = Engine::ShaderIds::Get();
    material.SetFloat(id.brightness, brightness);
    material.SetFloat(id.saturation, saturation);
    material.SetFloat(id.contrast, contrast);
}
