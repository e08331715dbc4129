#pragma once
// An extension of a virtual camera that pins the X of its position: after the body stage (the one that
// positions the camera), while enabled, the state's X is set to m_XPosition, so that a following
// camera moves along the other axes only.
#include "engine/platform/VirtualCameraExtension.h"

namespace Zelbo {

class LockCameraX : public Engine::VirtualCameraExtension {
public:
    float m_XPosition = 0;

    static void Describe(Engine::TypeBuilder<LockCameraX>& t);
    void PostPipelineStageCallback(Engine::VirtualCamera& camera, Engine::CameraStage stage,
                                   Engine::CameraState& state, float deltaTime) override;
};

}  // namespace Zelbo
