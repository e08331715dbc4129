#pragma once
// A sphere volume around the centre; the radius scales with the largest axis of the object's scale.
#include "engine/physics/Collider.h"

namespace Engine {

class SphereCollider : public Collider {
public:
    float Radius() const { return radius_; }
    void SetRadius(float radius);
    PhysicsDetail::ShapePtr CreateShape(const Vec3& scale) const override;
    float SurfaceDistance(const Vec3& point, Vec3& surface, Vec3& normal) const override;
    float BoundingRadius() const override;
    static void Describe(TypeBuilder<SphereCollider>& t);

private:
    float radius_ = 0.5f;
};

}  // namespace Engine
