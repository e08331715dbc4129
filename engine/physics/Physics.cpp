/*
 * Forwards casts, overlaps and other requests to the current PhysicsWorld, and itself keeps the
 * two settings that outlive a world: gravity and the layer matrix. Without a world, queries report
 * no hit and an empty list, while settings are still stored. A change to the matrix makes the
 * world filter its pairs again, and the world's own pair filter reads the matrix back through
 * LayersCollide.
 */
#include "engine/physics/Physics.h"

#include <array>

#include "engine/physics/PhysicsWorld.h"

namespace Engine {
namespace {
// Bit b of row a says whether layers a and b collide, and all bits start set. As a function-local
// static it is built on first use, so it is ready even for calls made during static
// initialisation.
std::array<uint32_t, 32>& Matrix() {
    static std::array<uint32_t, 32> m = [] {
        std::array<uint32_t, 32> all;
        all.fill(0xFFFFFFFFu);
        return all;
    }();
    return m;
}

Vec3& StoredGravity() {
    static Vec3 g(0, -9.81f, 0);
    return g;
}

// Guards both the array index and the shifts: shifting a 32-bit value by 32 or more is undefined.
bool ValidLayer(int layer) {
    return layer >= 0 && layer < 32;
}

// Pairs that Bullet already holds were accepted under the old matrix, so they have to be found
// anew.
void MatrixChanged() {
    if (PhysicsWorld* w = PhysicsWorld::Current()) w->RefilterAll();
}
}  // namespace

bool Physics::Raycast(const Vec3& origin, const Vec3& direction, RaycastHit& hit, float maxDistance,
                      LayerMask mask, QueryTriggerInteraction triggers) {
    PhysicsWorld* w = PhysicsWorld::Current();
    return w && w->Raycast(origin, direction, maxDistance, mask, triggers == QueryTriggerInteraction::Collide,
                           &hit);
}

bool Physics::Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, LayerMask mask,
                      QueryTriggerInteraction triggers) {
    PhysicsWorld* w = PhysicsWorld::Current();
    return w && w->Raycast(origin, direction, maxDistance, mask, triggers == QueryTriggerInteraction::Collide,
                           nullptr);
}

bool Physics::SphereCast(const Vec3& origin, float radius, const Vec3& direction, RaycastHit& hit,
                         float maxDistance, LayerMask mask, QueryTriggerInteraction triggers) {
    PhysicsWorld* w = PhysicsWorld::Current();
    return w && w->SphereCast(origin, radius, direction, maxDistance, mask,
                              triggers == QueryTriggerInteraction::Collide, &hit);
}

bool Physics::CapsuleCast(const Vec3& point1, const Vec3& point2, float radius, const Vec3& direction,
                          RaycastHit& hit, float maxDistance, LayerMask mask,
                          QueryTriggerInteraction triggers) {
    PhysicsWorld* w = PhysicsWorld::Current();
    return w && w->CapsuleCast(point1, point2, radius, direction, maxDistance, mask,
                               triggers == QueryTriggerInteraction::Collide, &hit);
}

std::vector<Collider*> Physics::OverlapSphere(const Vec3& center, float radius, LayerMask mask,
                                              QueryTriggerInteraction triggers) {
    PhysicsWorld* w = PhysicsWorld::Current();
    if (!w) return {};
    return w->OverlapSphere(center, radius, mask, triggers == QueryTriggerInteraction::Collide);
}

void Physics::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    if (!ValidLayer(layerA) || !ValidLayer(layerB)) return;
    auto& m = Matrix();
    const uint32_t bitA = 1u << static_cast<unsigned>(layerA);
    const uint32_t bitB = 1u << static_cast<unsigned>(layerB);
    if (ignore) {
        // Both rows change, so that either order of the layers gives one answer: ignoring 3 and 5
        // clears bit 5 in row 3 and bit 3 in row 5.
        m[static_cast<size_t>(layerA)] &= ~bitB;
        m[static_cast<size_t>(layerB)] &= ~bitA;
    } else {
        m[static_cast<size_t>(layerA)] |= bitB;
        m[static_cast<size_t>(layerB)] |= bitA;
    }
    MatrixChanged();
}

bool Physics::GetIgnoreLayerCollision(int layerA, int layerB) {
    return ValidLayer(layerA) && ValidLayer(layerB) && !LayersCollide(layerA, layerB);
}

LayerMask Physics::GetLayerCollisionMask(int layer) {
    return ValidLayer(layer) ? LayerMask(Matrix()[static_cast<size_t>(layer)]) : LayerMask();
}

void Physics::SetLayerCollisionMask(int layer, LayerMask mask) {
    if (!ValidLayer(layer)) return;
    // Keep the matrix symmetric: row `layer` and column `layer` both follow the mask.
    auto& m = Matrix();
    const uint32_t bit = 1u << static_cast<unsigned>(layer);
    // Writes the column, one bit in each row; the row itself is set after the loop. On the
    // diagonal both writes take the same bit of the mask, so they agree.
    for (int other = 0; other < 32; ++other) {
        const bool collide = mask.Contains(other);
        auto& row = m[static_cast<size_t>(other)];
        row = collide ? (row | bit) : (row & ~bit);
    }
    m[static_cast<size_t>(layer)] = mask.value;
    MatrixChanged();
}

void Physics::ResetLayerCollisions() {
    Matrix().fill(0xFFFFFFFFu);
    MatrixChanged();
}

bool Physics::LayersCollide(int layerA, int layerB) {
    // A layer out of range collides with everything, so GetIgnoreLayerCollision has to check the
    // range itself before it negates this answer.
    if (!ValidLayer(layerA) || !ValidLayer(layerB)) return true;
    return (Matrix()[static_cast<size_t>(layerA)] >> static_cast<unsigned>(layerB)) & 1u;
}

void Physics::IgnoreCollision(Collider* a, Collider* b, bool ignore) {
    if (PhysicsWorld* w = PhysicsWorld::Current()) w->IgnoreCollision(a, b, ignore);
}

Vec3 Physics::Gravity() {
    return StoredGravity();
}

void Physics::SetGravity(const Vec3& g) {
    // Stored first and with or without a world, because a world built later reads its gravity from
    // here.
    StoredGravity() = g;
    if (PhysicsWorld* w = PhysicsWorld::Current()) w->SetGravity(g);
}

void Physics::SyncTransforms() {
    if (PhysicsWorld* w = PhysicsWorld::Current()) w->SyncIn(true);
}

}  // namespace Engine
