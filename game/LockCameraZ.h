#pragma once
// An extension of a virtual camera that pins the Z of its position: after the body stage (the one that
// positions the camera), while enabled, the state's Z is set to m_ZPosition, so that a following
// camera moves along the other axes only.
#include "engine/platform/VirtualCameraExtension.h"

namespace Zelbo {

class LockCameraZ : public Engine::VirtualCameraExtension {
public:
    float m_ZPosition = 10;

    static void Describe(Engine::TypeBuilder<LockCameraZ>& t);
    void PostPipelineStageCallback(Engine::VirtualCamera& camera, Engine::CameraStage stage,
                                   Engine::CameraState& state, float deltaTime) override;
};

}  // namespace Zelbo
