#pragma once
// Scene-wide looks: the sky material drawn behind cameras that clear to the sky.
#include <memory>

#include "engine/render/Material.h"

namespace Engine {

class RenderSettings {
public:
    /// The current sky material; a soft default gradient until a scene sets its own.
    static const std::shared_ptr<Material>& Skybox();
    /// Null falls back to the cameras' background colour.
    static void SetSkybox(std::shared_ptr<Material> material);
    /// Back to the default sky (for a fresh scene load).
    static void Reset();
};

}  // namespace Engine
