/*
 * Supplies the camera's image effect as a material that carries the component's current
 * brightness, saturation and contrast.
 */
#include "engine/render/PostProcessVolume.h"

#include "engine/render/Shader.h"

namespace Engine {

void PostProcessVolume::Describe(TypeBuilder<PostProcessVolume>& t) {
    t.Field("brightness", &PostProcessVolume::brightness);
    t.Field("saturation", &PostProcessVolume::saturation);
    t.Field("contrast", &PostProcessVolume::contrast);
}
ZELBO_COMPONENT(PostProcessVolume, "PostProcessVolume");

std::shared_ptr<const Material> PostProcessVolume::EffectMaterial() {
    // Built on the first request and refilled on later ones, so new values also reach whoever
    // still holds the pointer.
    if (!material_)
        material_ =
            std::make_shared<Material>(*Shader::Find("Hidden/BrightnessSaturationContrast"), "PostProcess");
    const auto& id = ShaderIds::Get();
    material_->SetFloat(id.brightness, brightness);
    material_->SetFloat(id.saturation, saturation);
    material_->SetFloat(id.contrast, contrast);
    return material_;
}

}  // namespace Engine
