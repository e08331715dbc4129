#pragma once
// What the camera image effects share: a shader reference, the material made from it on first use (never
// saved, destroyed when the effect is switched off) and the step that copies the effect's parameters into
// that material. Without a shader the image passes through; an unsupported shader switches the effect
// off at its first frame.
#include <memory>

#include "engine/core/SceneComponent.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"

class ScreenEffect : public Engine::SceneComponent, public Engine::IImageEffect {
public:
    const Engine::Shader* curShader = nullptr;

    static void Describe(Engine::TypeBuilder<ScreenEffect>& t);
    void Start() override;
    void OnDisable() override;
    std::shared_ptr<const Engine::Material> EffectMaterial() override;
    /// The material while the effect holds one (null before the first rendered image and after disabling).
    const Engine::Material* ScreenMaterial() const { return _screenMat.get(); }

protected:
    /// Copies the effect's parameters into its material.
    virtual void SetParameters(Engine::Material& material) const = 0;

private:
    std::shared_ptr<Engine::Material> _screenMat;
};
