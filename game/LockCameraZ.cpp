/*
 * Holds the camera's z at a configured value by overwriting that one coordinate as the camera
 * pipeline runs.
 */
#include "game/LockCameraZ.h"

namespace Zelbo {

void LockCameraZ::Describe(Engine::TypeBuilder<LockCameraZ>& t) {
    t.Field("m_ZPosition", &LockCameraZ::m_ZPosition).Tooltip("Lock the camera's Z position to this value");
}

void LockCameraZ::PostPipelineStageCallback(Engine::VirtualCamera&, Engine::CameraStage stage,
                                            Engine::CameraState& state, float) {
    // Only z is written, so x and y stay as computed; other stages pass through untouched.
    if (stage == Engine::CameraStage::Body) state.rawPosition.z = m_ZPosition;
}

ZELBO_COMPONENT(LockCameraZ, "LockCameraZ");

}  // namespace Zelbo
