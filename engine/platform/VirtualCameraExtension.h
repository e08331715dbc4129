#pragma once
// A component beside a virtual camera that adjusts its state after a stage of its update (for
// example pinning one coordinate, or keeping the view inside bounds). Runs while enabled.
#include "engine/core/SceneComponent.h"
#include "engine/platform/CameraState.h"

namespace Engine {

class VirtualCamera;

class VirtualCameraExtension : public SceneComponent {
public:
    /// Called after every stage of the camera's update, with the state as that stage left it.
    virtual void PostPipelineStageCallback(VirtualCamera& camera, CameraStage stage, CameraState& state,
                                           float deltaTime) = 0;
};

}  // namespace Engine
