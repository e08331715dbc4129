#pragma once
// The toon shader's colours (and optionally its texture) for the renderer on the same object, as a
// property block: objects that share one material can each wear their own colours.
#include <memory>

#include "engine/core/SceneComponent.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "visuals/IMbpSetter.h"

namespace Tovik {

class ToonMaterialBlockSetter : public Engine::SceneComponent, public IMbpSetter {
public:
    int materialIndex = 0;
    Engine::ColorRGBA color{1, 1, 1, 1};                 ///< "_Color"
    Engine::ColorRGBA highlightColor{1, 1, 1, 1};        ///< "_HColor"
    Engine::ColorRGBA shadowColor{0.5f, 0.5f, 0.5f, 1};  ///< "_SColor"
    std::shared_ptr<Engine::Texture> mainTexture;        ///< "_MainTex", written only when set
    Engine::MaterialPropertyBlock PropBlock;
    Engine::Ref<Engine::MeshRenderer> MeshRenderer;

    static const int COLOR;
    static const int H_COLOR;
    static const int S_COLOR;
    static const int MAIN_TEX;

    static void Describe(Engine::TypeBuilder<ToonMaterialBlockSetter>& t);
    void Start() override;
    void SetPropertyBlock() override;
    void GetPropertiesFromShader() override;

protected:
    virtual void InitializePropertyBlock();
    virtual void InitializeVariables(Engine::MeshRenderer* meshRenderer);
};

}  // namespace Tovik
