#pragma once
// An extension of a virtual camera that pins the Y of its position: after the body stage (the one that
// positions the camera), while enabled, the state's Y is set to m_YPosition, so that a following
// camera moves along the other axes only.
#include "engine/platform/VirtualCameraExtension.h"

namespace Zelbo {

class LockCameraY : public Engine::VirtualCameraExtension {
public:
    float m_YPosition = 10;

    static void Describe(Engine::TypeBuilder<LockCameraY>& t);
    void PostPipelineStageCallback(Engine::VirtualCamera& camera, Engine::CameraStage stage,
                                   Engine::CameraState& state, float deltaTime) override;
};

}  // namespace Zelbo
