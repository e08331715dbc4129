#pragma once
// Gives the scene its sky material when created; SetSkybox (a button) does it again.
#include <memory>

#include "engine/core/SceneComponent.h"
#include "engine/render/Material.h"

namespace Zelbo {

class SkyboxSetter : public Engine::SceneComponent {
public:
    std::shared_ptr<Engine::Material> skyboxMat;

    static void Describe(Engine::TypeBuilder<SkyboxSetter>& t);
    void Awake() override { SetSkybox(); }
    void SetSkybox();
};

}  // namespace Zelbo
