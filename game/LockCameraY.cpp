/*
 * Holds the camera's y at a configured value by overwriting that one coordinate as the camera
 * pipeline runs.
 */
#include "game/LockCameraY.h"

namespace Zelbo {

void LockCameraY::Describe(Engine::TypeBuilder<LockCameraY>& t) {
    t.Field("m_YPosition", &LockCameraY::m_YPosition).Tooltip("Lock the camera's Y position to this value");
}

void LockCameraY::PostPipelineStageCallback(Engine::VirtualCamera&, Engine::CameraStage stage,
                                            Engine::CameraState& state, float) {
    // Only y is written, so x and z stay as computed; other stages pass through untouched.
    if (stage == Engine::CameraStage::Body) state.rawPosition.y = m_YPosition;
}

ZELBO_COMPONENT(LockCameraY, "LockCameraY");

}  // namespace Zelbo
