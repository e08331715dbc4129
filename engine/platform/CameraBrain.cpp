/*
 * Copies the live virtual camera's state to the real camera once per frame, mixing it with an
 * earlier output while a blend runs. The last output is kept between frames for this.
 */
#include "engine/platform/CameraBrain.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/platform/VirtualCamera.h"
#include "engine/render/Camera.h"

namespace Engine {

void CameraBrain::Describe(TypeBuilder<CameraBrain>& t) {
    t.Field("defaultBlend", &CameraBrain::defaultBlend);
    t.Field("ignoreTimeScale", &CameraBrain::ignoreTimeScale);
}
ZELBO_COMPONENT(CameraBrain, "CameraBrain");

void CameraBrain::LateUpdate() {
    VirtualCamera* live = VirtualCamera::Live();
    Camera* camera = Object()->GetComponent<Camera>();
    if (!live || !camera) return;
    const float dt = ignoreTimeScale ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    if (live != live_.Get()) {
        // The first live camera takes over without a blend, having no earlier output to start
        // from; a zero blend time also cuts.
        blending_ = hasOutput_ && defaultBlend > 0;
        // During a blend this is the mixed pose, so a second switch does not jump.
        blendFrom_ = output_;
        blendElapsed_ = 0;
        live_ = Ref<VirtualCamera>(live);
    }
    const float aspect = static_cast<float>(camera->PixelWidth()) / static_cast<float>(camera->PixelHeight());
    live->UpdateCameraState(aspect, dt);
    output_ = live->State();
    if (blending_) {
        blendElapsed_ += dt;
        const float t = Clamp01(blendElapsed_ / defaultBlend);
        // Smoothstep easing: at t = 0.25 the new camera's weight is 0.0625 * 2.5 = 0.15625.
        output_ = Blend(blendFrom_, output_, t * t * (3 - 2 * t));
        blending_ = t < 1;
    }
    hasOutput_ = true;
    Object()->SetPosition(output_.rawPosition);
    Object()->SetRotation(output_.rawOrientation);
    camera->orthographicSize = output_.orthographicSize;
}

}  // namespace Engine
