/*
 * Passes the configured material to the global render settings, on waking and whenever SetSkybox
 * is called by its described name.
 */
#include "game/SkyboxSetter.h"

#include "engine/render/RenderSettings.h"

namespace Zelbo {

void SkyboxSetter::Describe(Engine::TypeBuilder<SkyboxSetter>& t) {
    t.Field("skyboxMat", &SkyboxSetter::skyboxMat);
    t.Method("SetSkybox", &SkyboxSetter::SetSkybox);
}

void SkyboxSetter::SetSkybox() {
    Engine::RenderSettings::SetSkybox(skyboxMat);
}

ZELBO_COMPONENT(SkyboxSetter, "SkyboxSetter");

}  // namespace Zelbo
