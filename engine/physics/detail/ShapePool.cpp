#include "engine/physics/detail/ShapePool.h"

#include <BulletCollision/CollisionShapes/btCollisionShape.h>

#include "engine/physics/detail/SlotPool.h"

namespace Engine::PhysicsDetail {

namespace {
struct alignas(16) ShapeSlot {
    unsigned char bytes[kShapeSlotSize];
};

// For as long as the process runs: a shape may go after a world's last frame.
SlotPool<ShapeSlot>& Slots() {
    static auto* pool = new SlotPool<ShapeSlot>();
    return *pool;
}
}  // namespace

void* TakeShapeSlot() {
    return Slots().Make()->bytes;
}

void ReturnShapeSlot(void* slot) {
    Slots().Free(static_cast<ShapeSlot*>(slot));
}

void PooledShapeDelete::operator()(btCollisionShape* shape) const {
    void* slot = dynamic_cast<void*>(shape);
    shape->~btCollisionShape();
    ReturnShapeSlot(slot);
}

}  // namespace Engine::PhysicsDetail
