/*
 * Start puts the camera straight on its wanted point; LateUpdate then closes part of the remaining
 * gap.
 */
#include "mechanics/runner/RunnerCamera.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"

namespace Zelbo {

void RunnerCamera::Describe(Engine::TypeBuilder<RunnerCamera>& t) {
    t.Field("target", &RunnerCamera::target);
    t.Field("offset", &RunnerCamera::offset);
    t.Field("followX", &RunnerCamera::followX);
    t.Field("damping", &RunnerCamera::damping);
}

Engine::Vec3 RunnerCamera::Wanted() const {
    const Engine::Vec3 p = target->Position();
    return Engine::Vec3(p.x * followX, p.y, p.z) + offset;
}

void RunnerCamera::Start() {
    if (target) Object()->SetPosition(Wanted());
}

void RunnerCamera::LateUpdate() {
    if (!target) return;
    // The exponential keeps the smoothing independent of the frame rate: with damping 8, a 1/60 s
    // step closes about 12.5% of the gap, and two half steps close as much as one whole.
    const float k = 1 - std::exp(-damping * Engine::Time::DeltaTime());
    const Engine::Vec3 p = Object()->Position();
    Object()->SetPosition(p + (Wanted() - p) * k);
}

ZELBO_COMPONENT(RunnerCamera, "RunnerCamera");

}  // namespace Zelbo
