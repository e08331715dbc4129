#pragma once
// A box volume: size in the object's local units around the centre.
#include "engine/physics/Collider.h"

namespace Engine {

class BoxCollider : public Collider {
public:
    const Vec3& Size() const { return size_; }
    void SetSize(const Vec3& size);
    PhysicsDetail::ShapePtr CreateShape(const Vec3& scale) const override;
    float SurfaceDistance(const Vec3& point, Vec3& surface, Vec3& normal) const override;
    float BoundingRadius() const override;
    static void Describe(TypeBuilder<BoxCollider>& t);

private:
    Vec3 size_{1, 1, 1};
};

}  // namespace Engine
