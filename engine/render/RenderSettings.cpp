/*
 * Holds one sky material for the whole program, created on first use. SetSkybox stores what it is
 * given, null included, and Reset makes a new default material instead of reusing the first.
 */
#include "engine/render/RenderSettings.h"

namespace Engine {

namespace {
std::shared_ptr<Material> DefaultSky() {
    return std::make_shared<Material>(Shader::Sky(), "Default Sky");
}
std::shared_ptr<Material>& Current() {
    static std::shared_ptr<Material> sky = DefaultSky();
    return sky;
}
}  // namespace

const std::shared_ptr<Material>& RenderSettings::Skybox() {
    return Current();
}
void RenderSettings::SetSkybox(std::shared_ptr<Material> material) {
    Current() = std::move(material);
}
void RenderSettings::Reset() {
    Current() = DefaultSky();
}

}  // namespace Engine
