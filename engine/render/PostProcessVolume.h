#pragma once
// The camera's post-processing: a colour grade (brightness, saturation, contrast) over everything the
// camera drew, switched with the component. Levels carry one on their main camera, off unless the game
// configuration's `postProcess` asks for it.
#include <memory>

#include "engine/core/SceneComponent.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"

namespace Engine {

class PostProcessVolume : public SceneComponent, public IImageEffect {
public:
    float brightness = 1.05f;
    float saturation = 1.2f;
    float contrast = 1.1f;

    static void Describe(TypeBuilder<PostProcessVolume>& t);
    std::shared_ptr<const Material> EffectMaterial() override;

private:
    std::shared_ptr<Material> material_;
};

}  // namespace Engine
