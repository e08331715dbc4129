#pragma once
// Camera image effect: the camera image in grey from the scene's depth.
#include "visuals/ScreenEffect.h"

class RenderDepth : public ScreenEffect {
public:
    float depthPower = 1;  ///< 0 to 1

    static void Describe(Engine::TypeBuilder<RenderDepth>& t);

protected:
    void SetParameters(Engine::Material& material) const override;
};
