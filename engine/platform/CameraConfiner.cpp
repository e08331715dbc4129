/*
 * Limits the camera's x and y separately, each by half the view's size on that axis.
 */
#include "engine/platform/CameraConfiner.h"

#include <algorithm>


namespace Engine {

void CameraConfiner::Describe(TypeBuilder<CameraConfiner>& t) {
    t.Field("min", &CameraConfiner::min);
    t.Field("max", &CameraConfiner::max);
}
ZELBO_COMPONENT(CameraConfiner, "CameraConfiner");

namespace {
float Confine(float centre, float half, float lo, float hi) {
    // Centring here also keeps the clamp's lower bound below its upper one. Between -10 and 10, a
    // half size of 5 allows centres from -5 to 5, while 12 gives 0.
    if (hi - lo <= 2 * half) return (lo + hi) * 0.5f;
    return std::clamp(centre, lo + half, hi - half);
}
}  // namespace

void CameraConfiner::PostPipelineStageCallback(VirtualCamera&, CameraStage stage, CameraState& state, float) {
    if (stage != CameraStage::Body) return;
    const float halfHeight = state.orthographicSize, halfWidth = halfHeight * state.aspect;
    state.rawPosition.x = Confine(state.rawPosition.x, halfWidth, min.x, max.x);
    state.rawPosition.y = Confine(state.rawPosition.y, halfHeight, min.y, max.y);
}

}  // namespace Engine
