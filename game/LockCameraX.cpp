/*
 * Holds the camera's x at a configured value by overwriting that one coordinate as the camera
 * pipeline runs.
 */
#include "game/LockCameraX.h"

namespace Zelbo {

void LockCameraX::Describe(Engine::TypeBuilder<LockCameraX>& t) {
    t.Field("m_XPosition", &LockCameraX::m_XPosition).Tooltip("Lock the camera's X position to this value");
}

void LockCameraX::PostPipelineStageCallback(Engine::VirtualCamera&, Engine::CameraStage stage,
                                            Engine::CameraState& state, float) {
    // Only x is written, so y and z stay as computed; other stages pass through untouched.
    if (stage == Engine::CameraStage::Body) state.rawPosition.x = m_XPosition;
}

ZELBO_COMPONENT(LockCameraX, "LockCameraX");

}  // namespace Zelbo
