/*
 * Converts a quaternion to Euler angles in degrees, each wrapped into one turn from 0.
 */
#include "engine/math/Math.h"

#include <cmath>

namespace Engine {

Vec3 ToEulerDegrees(const Quat& q) {
    // Decomposition for the y * x * z order of EulerDegrees.
    const Mat4 m = glm::mat4_cast(glm::normalize(q));
    float x, y, z;
    const float sx = -m[2][1];
    if (std::fabs(sx) < 0.9999f) {
        x = std::asin(sx);
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Near x = ±90 degrees y and z turn about the same axis, so z is fixed at 0 and y takes
        // the whole turn.
        x = sx > 0 ? kPi / 2 : -kPi / 2;
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0;
    }
    auto wrap = [](float d) {
        d = std::fmod(d, 360.0f);
        return d < 0 ? d + 360.0f : d;
    };
    return {wrap(x * kRad2Deg), wrap(y * kRad2Deg), wrap(z * kRad2Deg)};
}

}  // namespace Engine
