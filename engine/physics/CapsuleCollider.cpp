#include "engine/physics/CapsuleCollider.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

namespace Engine {

void CapsuleCollider::Describe(TypeBuilder<CapsuleCollider>& t) {
    t.Base<Collider>();
    t.Field("radius", &CapsuleCollider::radius_);
    t.Field("height", &CapsuleCollider::height_);
    t.Field("direction", &CapsuleCollider::direction_);
}
ZELBO_COMPONENT(CapsuleCollider, "CapsuleCollider");

void CapsuleCollider::SetRadius(float radius) {
    radius_ = radius;
    Refresh();
}

void CapsuleCollider::SetHeight(float height) {
    height_ = height;
    Refresh();
}

void CapsuleCollider::SetDirection(int axis) {
    direction_ = std::clamp(axis, 0, 2);
    Refresh();
}

std::unique_ptr<btCollisionShape> CapsuleCollider::CreateShape(const Vec3& scale) const {
    const int axis = std::clamp(direction_, 0, 2);
    // The radius scales with the larger of the two cross axes, the height with the capsule's own axis.
    const float across = axis == 0   ? std::max(scale.y, scale.z)
                         : axis == 1 ? std::max(scale.x, scale.z)
                                     : std::max(scale.x, scale.y);
    const float r = std::max(radius_ * across, 1e-3f);
    const float h = std::max(height_ * scale[axis], 2 * r);
    const float cylinder = h - 2 * r;
    if (axis == 0) return std::make_unique<btCapsuleShapeX>(r, cylinder);
    if (axis == 2) return std::make_unique<btCapsuleShapeZ>(r, cylinder);
    return std::make_unique<btCapsuleShape>(r, cylinder);
}

}  // namespace Engine
