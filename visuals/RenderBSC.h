#pragma once
// Camera image effect: brightness, saturation and contrast of the camera image.
#include "visuals/ScreenEffect.h"

class RenderBSC : public ScreenEffect {
public:
    float brightness = 1;  ///< 0 to 2
    float saturation = 1;  ///< 0 to 2
    float contrast = 1;    ///< 0 to 3

    static void Describe(Engine::TypeBuilder<RenderBSC>& t);

protected:
    void SetParameters(Engine::Material& material) const override;
};
