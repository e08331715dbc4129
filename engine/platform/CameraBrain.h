#pragma once
// Drives the camera on its object from the live virtual camera: after every frame's updates it runs the
// live camera's stages and writes its pose and lens to the camera. When another virtual camera becomes
// live, the camera blends from where it was to the new one over defaultBlend seconds (eased in and out).
#include "engine/core/SceneComponent.h"
#include "engine/platform/CameraState.h"

namespace Engine {

class VirtualCamera;

class CameraBrain : public SceneComponent {
public:
    float defaultBlend = 0.5f;
    /// Damping and blends run in real time instead of game time (unaffected by slow motion).
    bool ignoreTimeScale = false;

    static void Describe(TypeBuilder<CameraBrain>& t);
    void LateUpdate() override;

    /// The virtual camera driving the camera now (null before the first frame or without one).
    const VirtualCamera* LiveCamera() const { return live_.Get(); }
    /// Whether a blend between two virtual cameras is in progress.
    bool IsBlending() const { return blending_; }

private:
    Ref<VirtualCamera> live_;
    CameraState output_;
    CameraState blendFrom_;
    float blendElapsed_ = 0;
    bool blending_ = false;
    bool hasOutput_ = false;
};

}  // namespace Engine
