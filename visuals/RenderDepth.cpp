/*
 * Registers depthPower and writes it into the material each time ScreenEffect hands that out.
 */
#include "visuals/RenderDepth.h"

void RenderDepth::Describe(Engine::TypeBuilder<RenderDepth>& t) {
    t.Base<ScreenEffect>();
    t.Field("depthPower", &RenderDepth::depthPower);
}
ZELBO_COMPONENT(RenderDepth, "RenderDepth");

void RenderDepth::SetParameters(Engine::Material& material) const {
    material.SetFloat(Engine::ShaderIds::Get().depthPower, depthPower);
}
