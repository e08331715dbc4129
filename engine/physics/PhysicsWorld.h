#pragma once
// The process's one physics world over Bullet, a runtime module: every fixed step it moves bodies that
// were moved from code, steps Bullet, writes moved bodies back to their objects and sends the contact
// notices. Components register themselves while enabled.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/RuntimeModule.h"
#include "engine/math/Math.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/LargePages.h"

class btCollisionObject;
class btConvexShape;
class btDiscreteDynamicsWorld;
class btManifoldPoint;
class btQuaternion;
class btRigidBody;

namespace Engine {
namespace PhysicsDetail {
class IslandWorld;
}

class Collider;
class Joint;
class Rigidbody;
class SceneObject;
struct PhysicsProxy;

class PhysicsWorld : public RuntimeModule {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    /// The live world, or nullptr outside a runtime.
    static PhysicsWorld* Current();

    /// One fixed step: sync in, Bullet step, write back, contact notices.
    void FixedStep(float dt) override;
    // The parts of a fixed step, for tools and the benchmark.
    void SyncIn();
    /// Also moves the bounds of moved bodies at once, so that casts before the next step see them.
    void SyncIn(bool forQueries);
    void StepBullet(float dt);
    void WriteBack();
    void DispatchContacts();

    Vec3 Gravity() const;
    void SetGravity(const Vec3& g);
    btDiscreteDynamicsWorld& Bullet();
    /// The same world, for the joints that park in it.
    PhysicsDetail::IslandWorld& Islands();
    size_t BodyCount() const { return bodies_.size(); }
    size_t ColliderCount() const { return standalone_.size(); }

    // Queries (see Physics).
    bool Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, LayerMask mask, bool triggers,
                 RaycastHit* hit);
    bool SphereCast(const Vec3& origin, float radius, const Vec3& direction, float maxDistance,
                    LayerMask mask, bool triggers, RaycastHit* hit, const Rigidbody* ignore = nullptr);
    bool CapsuleCast(const Vec3& point1, const Vec3& point2, float radius, const Vec3& direction,
                     float maxDistance, LayerMask mask, bool triggers, RaycastHit* hit);
    std::vector<Collider*> OverlapSphere(const Vec3& center, float radius, LayerMask mask, bool triggers);
    void IgnoreCollision(Collider* a, Collider* b, bool ignore);
    /// The layer matrix changed: pairs are found again.
    void RefilterAll();

    // Registration, by the components while enabled.
    void AddBody(Rigidbody* body);
    void RemoveBody(Rigidbody* body);
    void AddCollider(Collider* collider);
    void RemoveCollider(Collider* collider);
    void AddJoint(Joint* joint);
    void RemoveJoint(Joint* joint);
    /// A body changed between kinematic and dynamic, or its shape changed.
    void ReaddBody(Rigidbody* body);
    void NoteMoved(Rigidbody* body);
    /// The collider (of a body's shapes or standing alone) behind a Bullet object and shape index.
    static Collider* ColliderOf(const btCollisionObject* object, int childIndex);
    /// The same, with the collider's id.
    static Collider* ColliderOf(const btCollisionObject* object, int childIndex, uint32_t& id);
    static bool PairAllowed(const btCollisionObject* a, const btCollisionObject* b);
    static uint64_t PairKey(uint32_t a, uint32_t b) {
        return a < b ? (uint64_t(a) << 32) | b : (uint64_t(b) << 32) | a;
    }

private:
    friend class Rigidbody;

    /// What the start of every step reads and writes of each body, side by side in the order of the body
    /// list: the bodies themselves lie scattered over the heap, and most of them have not moved.
    struct BodySync {
        const SceneObject* object = nullptr;
        Rigidbody::BulletParts* parts = nullptr;
        btRigidBody* bullet = nullptr;
        uint64_t syncedVersion = ~0ull;  // the object's transform version the body was last placed at
        Vec3 startVelocity{0, 0, 0};     // velocity when the last step began
        bool kinematic = false;
        bool posed = false;    // kinematic, moved from code since the last step began
        int depth = 0;         // the object's depth below its root, for the write-back's order
        uint64_t depthAt = 0;  // the structure version `depth` was counted at (0: not yet)
    };

    /// The nearest hit of `shape`, turned by `rotation`, moved from `origin` along `direction`.
    bool Sweep(const btConvexShape& shape, const btQuaternion& rotation, const Vec3& origin,
               const Vec3& direction, float maxDistance, LayerMask mask, bool triggers, RaycastHit* hit,
               const Rigidbody* ignore);
    struct Pair {
        Ref<Collider> a, b;
        Collider* rawA = nullptr;
        Collider* rawB = nullptr;
        bool trigger = false;
        bool enteredA = false, enteredB = false;  // each side was told of the entry
        uint64_t stamp = 0;
    };
    struct Notice {
        enum Kind { Enter, Exit, Collide } kind;
        Ref<Collider> a, b;
        uint64_t key = 0;
        Vec3 point{0, 0, 0}, normal{0, 0, 0}, relativeVelocity{0, 0, 0};
    };
    struct Bullets;

    void AttachJoints();
    void Home(Collider* c);
    void Unhome(Collider* c);
    void RemovePair(const btCollisionObject* a, const btCollisionObject* b);
    btCollisionObject* BulletObjectOf(Collider* c) const;
    void DetachJointsOf(Rigidbody* body);
    void AddStandalone(Collider* c);
    void RemoveStandalone(Collider* c);
    void DropPairsOf(Collider* c, bool notifyTriggerExit);
    void Deliver(const Notice& n);
    /// At the start of a step: a kinematic body at rest goes to sleep.
    static void RestIfStill(BodySync& s);
    static void DeliverTo(Collider* self, Collider* other, Notice::Kind kind, const Vec3& point,
                          const Vec3& normal, const Vec3& relativeVelocity);

    std::unique_ptr<Bullets> bt_;
    std::vector<Rigidbody*> bodies_;
    std::vector<BodySync, PhysicsDetail::LargePageAllocator<BodySync>> sync_;  // by place in bodies_
    std::vector<uint32_t> moving_;  // places of the bodies moved from code, for the sync in
    std::vector<Collider*> standalone_;
    std::vector<Joint*> joints_;
    std::vector<Rigidbody*> moved_;
    std::vector<std::pair<int, Rigidbody*>> writeOrder_;  // moved_ by depth, reused each step
    std::unordered_map<uint64_t, Pair> pairs_;
    std::unordered_set<uint64_t> ignored_;  // proxy id pairs kept apart
    std::vector<Notice> notices_;
    uint64_t stepStamp_ = 0;
    bool jointsPending_ = false;
    PhysicsWorld* previous_ = nullptr;
};

}  // namespace Engine
