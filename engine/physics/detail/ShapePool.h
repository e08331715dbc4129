#pragma once
// The colliders' Bullet shapes (boxes, spheres, capsules) in a pool of their own: the shapes of bodies made
// one after another lie one after another, in the order in which Bullet's passes over the bodies read them
// (each awake body's bounds read its shape every step), instead of among the scene's other allocations.
#include <cstddef>
#include <memory>
#include <new>
#include <utility>

class btCollisionShape;

namespace Engine::PhysicsDetail {

/// Room for the largest of the colliders' shapes.
inline constexpr size_t kShapeSlotSize = 80;

void* TakeShapeSlot();
void ReturnShapeSlot(void* slot);

/// Destroys a pooled shape and frees its slot.
struct PooledShapeDelete {
    void operator()(btCollisionShape* shape) const;
};

/// A collider's shape, in the pool.
using ShapePtr = std::unique_ptr<btCollisionShape, PooledShapeDelete>;

template <class Shape, class... Args>
ShapePtr MakePooledShape(Args&&... args) {
    static_assert(sizeof(Shape) <= kShapeSlotSize && alignof(Shape) <= 16, "a shape larger than its slot");
    void* slot = TakeShapeSlot();
    try {
        return ShapePtr(::new (slot) Shape(std::forward<Args>(args)...));
    } catch (...) {
        ReturnShapeSlot(slot);
        throw;
    }
}

}  // namespace Engine::PhysicsDetail
