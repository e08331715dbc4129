/*
 * Registers enabled directional lights and turns one into the plain data used for lighting. The
 * registry's first entry is the active light; others wait behind it until it is removed.
 */
#include "engine/render/DirectionalLight.h"

#include "engine/core/SceneObject.h"
#include "engine/render/detail/RenderRegistry.h"

namespace Engine {

void DirectionalLight::Describe(TypeBuilder<DirectionalLight>& t) {
    t.Field("color", &DirectionalLight::color);
    t.Field("intensity", &DirectionalLight::intensity);
    t.Field("ambientColor", &DirectionalLight::ambientColor);
}
ZELBO_COMPONENT(DirectionalLight, "DirectionalLight");

void DirectionalLight::OnEnable() {
    RenderRegistry<DirectionalLight>::Add(this);
}
void DirectionalLight::OnDisable() {
    RenderRegistry<DirectionalLight>::Remove(this);
}
// Keeps a destroyed light from staying in the registry, where Active could return it.
DirectionalLight::~DirectionalLight() {
    RenderRegistry<DirectionalLight>::Remove(this);
}

DirectionalLight* DirectionalLight::Active() {
    const auto& all = RenderRegistry<DirectionalLight>::All();
    return all.empty() ? nullptr : all.front();
}

DirectionalLightData DirectionalLight::ToLightData() const {
    DirectionalLightData d;
    // Read at call time, so a turning object turns the light; without one, the default direction
    // stays.
    if (Object()) d.direction = Object()->Forward();
    d.color = color;
    d.intensity = intensity;
    d.ambient = ambientColor;
    return d;
}

}  // namespace Engine
