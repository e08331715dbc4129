#pragma once
// Camera image effect: the camera image blended towards grey.
#include "visuals/ScreenEffect.h"

class TestRenderImage : public ScreenEffect {
public:
    float greyScaleAmount = 1;  ///< 0 to 1

    static void Describe(Engine::TypeBuilder<TestRenderImage>& t);

protected:
    void SetParameters(Engine::Material& material) const override;
};
