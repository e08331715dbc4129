#pragma once
// A capsule volume: total height (end to end) along one local axis (0 x, 1 y, 2 z) and a radius.
#include "engine/physics/Collider.h"

namespace Engine {

class CapsuleCollider : public Collider {
public:
    float Radius() const { return radius_; }
    void SetRadius(float radius);
    float Height() const { return height_; }
    void SetHeight(float height);
    int Direction() const { return direction_; }
    void SetDirection(int axis);
    PhysicsDetail::ShapePtr CreateShape(const Vec3& scale) const override;
    float SurfaceDistance(const Vec3& point, Vec3& surface, Vec3& normal) const override;
    float BoundingRadius() const override;
    static void Describe(TypeBuilder<CapsuleCollider>& t);

private:
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
};

}  // namespace Engine
