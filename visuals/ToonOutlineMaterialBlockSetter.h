#pragma once
// The toon colours plus the outline's colour and width, per renderer.
#include "visuals/ToonMaterialBlockSetter.h"

namespace Tovik {

class ToonOutlineMaterialBlockSetter : public ToonMaterialBlockSetter {
public:
    Engine::ColorRGBA outlineColor{0, 0, 0, 1};  ///< "_OutlineColor"
    float outlineWidth = 0;                      ///< "_Outline"

    static const int OUTLINE_COLOR;
    static const int OUTLINE;

    static void Describe(Engine::TypeBuilder<ToonOutlineMaterialBlockSetter>& t);

protected:
    void InitializePropertyBlock() override;
    void InitializeVariables(Engine::MeshRenderer* meshRenderer) override;
};

}  // namespace Tovik
