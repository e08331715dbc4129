#pragma once
// A virtual camera extension that keeps the view inside a world rectangle (x and y): after the body
// stage the camera is moved back until its view fits, or centred on the rectangle where the view is
// the larger. Orthographic views seen along z.
#include "engine/platform/VirtualCameraExtension.h"

namespace Engine {

class CameraConfiner : public VirtualCameraExtension {
public:
    Vec2 min{-10, -10};
    Vec2 max{10, 10};

    static void Describe(TypeBuilder<CameraConfiner>& t);
    void PostPipelineStageCallback(VirtualCamera& camera, CameraStage stage, CameraState& state,
                                   float deltaTime) override;
};

}  // namespace Engine
