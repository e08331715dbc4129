#pragma once
// What a virtual camera computes each frame, stage by stage, and hands to the camera brain: where the
// camera is, where it looks and its lens.
#include "engine/math/Math.h"

namespace Engine {

/// The stages of a virtual camera's update, in order. Extensions are called after each one.
enum class CameraStage {
    Body = 0,      ///< positions the camera (follows its target)
    Aim = 1,       ///< orients it
    Noise = 2,     ///< authored moves and shakes on top of the framing
    Finalize = 3,  ///< the state is complete
};

struct CameraState {
    /// World position and orientation (identity looks along +z with +y up).
    Vec3 rawPosition{0, 0, 0};
    Quat rawOrientation{1, 0, 0, 0};
    /// Half the view's height in world units (the camera's orthographic size).
    float orthographicSize = 5;
    /// The view's width over its height.
    float aspect = 1;
};

/// `a` to `b` by `t` in [0, 1]: positions and sizes linearly, orientations along the shorter arc.
CameraState Blend(const CameraState& a, const CameraState& b, float t);

}  // namespace Engine
