/*
 * Registers greyScaleAmount and writes it as the shader's luminosity value each time ScreenEffect
 * hands out the material.
 */
#include "visuals/TestRenderImage.h"

void TestRenderImage::Describe(Engine::TypeBuilder<TestRenderImage>& t) {
    t.Base<ScreenEffect>();
    t.Field("greyScaleAmount", &TestRenderImage::greyScaleAmount);
}
ZELBO_COMPONENT(TestRenderImage, "TestRenderImage");

void TestRenderImage::SetParameters(Engine::Material& material) const {
    material.SetFloat(Engine::ShaderIds::Get().luminosity, greyScaleAmount);
}
