#pragma once
// How a rotation travels in a tween's four-float value: the quaternion's x, y, z, w.
#include "engine/math/Math.h"

namespace Engine::detail {

inline Vec4 FromQuat(const Quat& q) {
    return Vec4(q.x, q.y, q.z, q.w);
}
inline Quat AsQuat(const Vec4& v) {
    return Quat(v.w, v.x, v.y, v.z);
}

}  // namespace Engine::detail
