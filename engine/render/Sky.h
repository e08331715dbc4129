#pragma once
// Gives the scene its sky: a vertical gradient from bottomColor (screen bottom) to topColor, set as the
// scene's sky material when enabled. A `material` of the sky shader, when given, is used instead.
#include "engine/core/SceneComponent.h"
#include "engine/render/RenderAssets.h"

namespace Engine {

class Sky : public SceneComponent {
public:
    ColorRGBA topColor{0.55f, 0.75f, 0.95f, 1};
    ColorRGBA bottomColor{0.95f, 0.93f, 0.88f, 1};
    std::shared_ptr<Material> material;

    static void Describe(TypeBuilder<Sky>& t);
    void OnEnable() override;
    /// Applies the fields again (after changing them in code).
    void Apply();
};

}  // namespace Engine
