#pragma once
// The scene's one directional light as a component.
#include "engine/core/SceneComponent.h"
#include "engine/render/RenderCamera.h"

namespace Engine {

/// The scene's sun: light travels along its object's forward axis.
class DirectionalLight : public SceneComponent {
public:
    ColorRGBA color = ColorRGBA::White();
    float intensity = 1;
    ColorRGBA ambientColor{0, 0, 0, 1};

    static void Describe(TypeBuilder<DirectionalLight>& t);
    void OnEnable() override;
    void OnDisable() override;
    ~DirectionalLight() override;

    /// The first enabled light, or null.
    static DirectionalLight* Active();
    DirectionalLightData ToLightData() const;
};

}  // namespace Engine
