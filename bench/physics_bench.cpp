// Our physics world against bare Bullet, at 100, 200 and 400 stickmen. Each stickman stands in a cell of
// its own with two boxes beside it; every fifth is struck dead and falls onto its boxes as a free ragdoll,
// the others stay posed and swing their arms. The anchor is the same bodies, shapes and joints built
// directly in a Bullet world of its own (default motion states, group and mask filtering, every joint
// added once, as a plain Bullet program does), stepped in the same run: each step of ours (sync in,
// Bullet, write-back, contact notices) is timed against the anchor's (posing its kinematic bones, Bullet).
#include <btBulletDynamicsCommon.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "bench/BenchReport.h"
#include "engine/core/Log.h"
#include "engine/physics/ActiveRagdoll.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Runtime.h"

using namespace Engine;

namespace {

// 500 steps of 0.02 s make 10 s of simulated time per round, and every timing total is later
// divided by this count.
constexpr int kSteps = 500;
constexpr float kDt = 0.02f;
constexpr int kColumns = 10;
constexpr float kCell = 3.0f;
constexpr float kBox = 0.8f;
const char* const kArms[] = {"Hips/Spine/UpperArm.L", "Hips/Spine/UpperArm.R"};
const char* const kForearms[] = {"Hips/Spine/UpperArm.L/LowerArm.L", "Hips/Spine/UpperArm.R/LowerArm.R"};

// Picks indices 4, 9, 14 and so on: 20 of 100 stickmen, 80 of 400. The scene, the anchor and the
// final count of awake bodies all ask this one function, so both worlds strike the same stickmen.
bool Dies(int i) {
    return i % 5 == 4;
}

// Angle in radians about the arm's x axis: a sine of amplitude 0.6 at 6 rad/s, with the two arms
// in opposite phase. At step 13 the phase is 13 * 0.02 * 6 = 1.56, so s is about 0.6: arm 0 stands
// at -0.6 and arm 1 at +0.6. Both worlds call this with the same step and so get the same pose.
float Swing(int step, int arm) {
    const float s = std::sin(static_cast<float>(step) * kDt * 6.0f) * 0.6f;
    return arm ? s : -s;
}

btVector3 Bt(const Vec3& v) {
    return {v.x, v.y, v.z};
}
// Bullet's quaternion constructor takes x, y, z, w, while Quat(1, 0, 0, 0) in BuildOurs is the
// identity with w first. The components are therefore passed by name.
btTransform PoseOf(const SceneObject* o) {
    const Quat q = o->Rotation();
    return btTransform(btQuaternion(q.x, q.y, q.z, q.w), Bt(o->Position()));
}

// ---- ours: the stickman template in a scene ----

struct Crowd {
    SceneObject* root = nullptr;
    std::vector<SceneObject*> stickmen;
};

// Everything hangs under one root, so Round can remove the whole crowd by destroying that object.
// The Anchor constructor finds the floor and the boxes by the names "Floor" and "Box"; rename them
// here and there together.
Crowd BuildOurs(Scene& scene, const TemplateRef& stickman, int count) {
    Crowd crowd;
    crowd.root = scene.CreateObject("Bench");
    // Rounds up, so a part-filled last row still gets floor under it: 100 stickmen give 10 rows,
    // 101 would give 11.
    const int rows = (count + kColumns - 1) / kColumns;
    SceneObject* floor = scene.CreateObject("Floor", crowd.root);
    // The floor is 1 thick and centred at y = -0.5, which puts its top at y = 0, where the
    // stickmen are placed. With 10 rows it measures 40 by 40, centred at (15, 15), which leaves a
    // margin around cells that start at 0 to 27.
    floor->SetPosition({kColumns * kCell / 2, -0.5f, rows * kCell / 2});
    floor->AddComponent<BoxCollider>()->SetSize({kColumns * kCell + 10, 1, rows * kCell + 10});
    for (int i = 0; i < count; ++i) {
        const Vec3 at(static_cast<float>(i % kColumns) * kCell, 0, static_cast<float>(i / kColumns) * kCell);
        crowd.stickmen.push_back(Instantiate(stickman, at, Quat(1, 0, 0, 0), crowd.root));
        for (int k = 0; k < 2; ++k) {
            SceneObject* box = scene.CreateObject("Box", crowd.root);
            // Box centres lie at heights 0.4 and 1.25, so the lower box rests on the floor and the
            // upper one starts 0.05 above it and drops into contact. Sideways they span 0.9 to 1.7
            // from the stickman, inside its 3.0 cell.
            box->SetPosition(at + Vec3(1.3f, kBox / 2 + k * (kBox + 0.05f), 0));
            box->AddComponent<BoxCollider>()->SetSize(Vec3(kBox));
            box->AddComponent<Rigidbody>();
        }
    }
    return crowd;
}

// The impulse must stay equal to the one in Anchor::Strike, or the two sets of ragdolls would
// start falling differently and the timings would no longer compare like with like.
void StrikeOurs(Crowd& crowd) {
    for (size_t i = 0; i < crowd.stickmen.size(); ++i) {
        if (!Dies(static_cast<int>(i))) continue;
        auto* ragdoll = crowd.stickmen[i]->GetComponent<ActiveRagdoll>();
        ragdoll->SetDead();
        for (Rigidbody* b : ragdoll->Bodies()) b->AddImpulse({0.15f, 0.05f, 0});
    }
}

// Sets only the upper arms; the forearms follow as their children. Round calls this before it
// starts the clock, so the lookups by path are not part of our measured time.
void AnimateOurs(Crowd& crowd, int step) {
    for (size_t i = 0; i < crowd.stickmen.size(); ++i) {
        if (Dies(static_cast<int>(i))) continue;
        for (int arm = 0; arm < 2; ++arm)
            crowd.stickmen[i]
                ->Find(kArms[arm])
                ->SetLocalRotation(glm::angleAxis(Swing(step, arm), Vec3(1, 0, 0)));
    }
}

// ---- the anchor: the same bodies, shapes and joints built directly in Bullet ----

// Group and mask bits: posed bones meet dynamic bodies only; capsules (dead: kinematic, still in the
// character group) and bones never meet, which keeps each stickman's bones off its own capsule (in this
// layout no bone reaches another stickman's capsule, so nothing is lost against our per-body rule).
enum Group : int {
    kDefault = btBroadphaseProxy::DefaultFilter,
    kStatic = btBroadphaseProxy::StaticFilter,
    kKinematic = btBroadphaseProxy::KinematicFilter,
    kCharacter = btBroadphaseProxy::CharacterFilter,
    // The next free bit after Bullet's own filter groups, which end at 32. A pair is kept only if
    // each body's group is in the other's mask, so both sides must agree: a posed bone
    // (kKinematic) and a struck bone (kBone) meet because each mask names the other group.
    kBone = 64,
};

// A Bullet world that owns copies of everything and keeps no reference to the crowd once built.
// Build it after our joints are attached and before our first step, then call Strike once and Pose
// before each Step.
class Anchor {
public:
    /// Copies the shapes, masses, damping, friction (the floor's too), poses and joint frames of the
    /// crowd as it stands before its first step.
    Anchor(const Crowd& crowd, PhysicsWorld& ours) {
        world_.setGravity(ours.Bullet().getGravity());
        world_.getSolverInfo().m_numIterations = ours.Bullet().getSolverInfo().m_numIterations;
        const SceneObject* floor = crowd.root->Find("Floor");
        const auto* floorCollider = floor->GetComponent<BoxCollider>();
        btRigidBody* ground =
            Body(std::make_unique<btBoxShape>(Bt(floorCollider->Size() * 0.5f)), 0, PoseOf(floor));
        const btCollisionObjectArray& ourObjects = ours.Bullet().getCollisionObjectArray();
        // The floor has no Rigidbody to copy from, so its friction and restitution are read from
        // whichever object in our Bullet world belongs to the floor's collider.
        for (int i = 0; i < ourObjects.size(); ++i)
            if (PhysicsWorld::ColliderOf(ourObjects[i], -1) == floorCollider) {
                ground->setFriction(ourObjects[i]->getFriction());
                ground->setRestitution(ourObjects[i]->getRestitution());
            }
        Add(ground, kStatic, kDefault | kCharacter | kBone);
        for (const auto& child : crowd.root->Children()) {
            if (child->Name() != "Box") continue;
            Rigidbody* rb = child->GetComponent<Rigidbody>();
            Add(Copy(*rb, rb->Mass()), kDefault, btBroadphaseProxy::AllFilter);
        }
        for (size_t i = 0; i < crowd.stickmen.size(); ++i) AddStickman(*crowd.stickmen[i], Dies(int(i)));
    }
    // Joints go first because they point at bodies, and bodies go before the members are
    // destroyed: bodies_ is freed ahead of world_, whose own destructor would otherwise walk dead
    // pointers. Counting down keeps the remaining constraint indices valid as the list shrinks.
    ~Anchor() {
        for (int i = world_.getNumConstraints() - 1; i >= 0; --i)
            world_.removeConstraint(world_.getConstraint(i));
        for (auto& b : bodies_) world_.removeRigidBody(b.get());
    }

    // Each bone is made dynamic before it is pushed, since an impulse is scaled by inverse mass
    // and a body of mass 0 would ignore it. The masses come from masses_, where Copy kept the real
    // value while the bone itself stood at mass 0.
    void Strike() {
        for (Stickman& s : stickmen_) {
            if (!s.dies) continue;
            // The character's capsule holds still; the bones simulate and fly.
            Retype(s.capsule, 0, kCharacter, kDefault);
            for (btRigidBody* b : s.bones) {
                Retype(b, masses_[b], kBone, kStatic | kDefault | kKinematic | kBone);
                b->applyCentralImpulse(btVector3(0.15f, 0.05f, 0));
            }
        }
    }

    // Poses go through the motion state because Bullet reads a kinematic body's transform from
    // there at the start of a step and derives its velocity from the change. The swing is applied
    // on top of the upper arm's rest pose, which matches SetLocalRotation on our side as long as
    // that arm's rest local rotation is the identity and its parent stays put.
    void Pose(int step) {
        for (Stickman& s : stickmen_) {
            if (s.dies) continue;
            for (int arm = 0; arm < 2; ++arm) {
                const Arm& a = s.arms[arm];
                const btTransform upper =
                    a.upperRest * btTransform(btQuaternion(btVector3(1, 0, 0), Swing(step, arm)));
                a.upper->getMotionState()->setWorldTransform(upper * a.upperOffset);
                // The forearm is carried rigidly by the upper arm, with no bend at the elbow. At
                // swing 0 both products give back the pose each body was built with.
                a.fore->getMotionState()->setWorldTransform(upper * a.foreFromUpper);
            }
        }
    }

    // With 0 as the substep limit Bullet takes exactly one step of kDt, with no fixed-step
    // splitting or leftover time, so one call is one measured step.
    void Step() { world_.stepSimulation(kDt, 0); }
    /// Bodies of the struck ragdolls that are awake.
    int DeadAwake() const {
        int awake = 0;
        for (const Stickman& s : stickmen_)
            if (s.dies)
                for (const btRigidBody* b : s.bones) awake += b->isActive();
        return awake;
    }
    btDiscreteDynamicsWorld& World() { return world_; }

private:
    struct Arm {
        btRigidBody* upper = nullptr;
        btRigidBody* fore = nullptr;
        btTransform upperRest, upperOffset, foreFromUpper;  // object pose, body in object, forearm body in it
    };
    // The pointers are borrowed: bodies_ owns the bodies and holds them by unique_ptr, so they
    // stay valid when that vector grows.
    struct Stickman {
        bool dies = false;
        btRigidBody* capsule = nullptr;
        std::vector<btRigidBody*> bones;
        Arm arms[2];
    };

    // Rebuilds a shape from its measured dimensions, so the two worlds share no shape objects. A
    // type not listed ends the program, because a benchmark with differing shapes would mean
    // nothing.
    std::unique_ptr<btCollisionShape> Shape(const btCollisionShape& s) {
        switch (s.getShapeType()) {
            case BOX_SHAPE_PROXYTYPE:
                // The btBoxShape constructor expects half extents that include the margin and
                // subtracts it itself. Passing the extents without margin would shrink every
                // copied box.
                return std::make_unique<btBoxShape>(
                    static_cast<const btBoxShape&>(s).getHalfExtentsWithMargin());
            case SPHERE_SHAPE_PROXYTYPE:
                return std::make_unique<btSphereShape>(static_cast<const btSphereShape&>(s).getRadius());
            case CAPSULE_SHAPE_PROXYTYPE: {
                const auto& c = static_cast<const btCapsuleShape&>(s);
                // Bullet's capsule constructors take the full length of the cylinder part, without
                // the caps, while getHalfHeight returns half of it, hence the factor 2: a length
                // of 1.0 reads back as 0.5. The default case is the y axis.
                switch (c.getUpAxis()) {
                    case 0:
                        return std::make_unique<btCapsuleShapeX>(c.getRadius(), 2 * c.getHalfHeight());
                    case 2:
                        return std::make_unique<btCapsuleShapeZ>(c.getRadius(), 2 * c.getHalfHeight());
                    default:
                        return std::make_unique<btCapsuleShape>(c.getRadius(), 2 * c.getHalfHeight());
                }
            }
            default:
                std::fprintf(stderr, "physics_bench: unexpected shape type %d\n", s.getShapeType());
                std::exit(1);
        }
    }

    // Creates and stores the shape, motion state and body but does not add the body to the world,
    // so callers can still set flags, factors and friction first. Mass 0 keeps a zero inertia,
    // which Bullet treats as immovable.
    btRigidBody* Body(std::unique_ptr<btCollisionShape> shape, float mass, const btTransform& pose) {
        btVector3 inertia(0, 0, 0);
        if (mass > 0) shape->calculateLocalInertia(mass, inertia);
        motions_.push_back(std::make_unique<btDefaultMotionState>(pose));
        bodies_.push_back(std::make_unique<btRigidBody>(
            btRigidBody::btRigidBodyConstructionInfo(mass, motions_.back().get(), shape.get(), inertia)));
        shapes_.push_back(std::move(shape));
        return bodies_.back().get();
    }

    /// A body like one of ours: same shape, pose, damping, friction and frozen axes; kinematic or of `mass`.
    btRigidBody* Copy(const Rigidbody& rb, float mass) {
        const btRigidBody& src = *rb.BulletBody();
        btRigidBody* b = Body(Shape(*src.getCollisionShape()), mass, src.getWorldTransform());
        b->setDamping(src.getLinearDamping(), src.getAngularDamping());
        b->setFriction(src.getFriction());
        b->setRestitution(src.getRestitution());
        b->setLinearFactor(src.getLinearFactor());
        b->setAngularFactor(src.getAngularFactor());
        // Always the real mass, even when the copy is made with mass 0, so that Strike can restore
        // it.
        masses_[b] = rb.Mass();
        if (mass == 0) {
            b->setCollisionFlags(b->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
            // Bullet skips reading the motion state of a sleeping kinematic body, so a posed bone
            // must never fall asleep. This also has to be set before Add, which puts bodies of
            // mass 0 to sleep unless deactivation is disabled.
            b->setActivationState(DISABLE_DEACTIVATION);
        }
        return b;
    }

    void Add(btRigidBody* b, int group, int mask) { world_.addRigidBody(b, group, mask); }

    /// Kinematic (mass 0) or dynamic: out of the world, new mass and flags, back in.
    void Retype(btRigidBody* b, float mass, int group, int mask) {
        // Group and mask are fixed when a body is added, so changing them takes a removal and a
        // new add. The joints are left in place, as they refer to the body and not to its entry in
        // the broadphase.
        world_.removeRigidBody(b);
        btVector3 inertia(0, 0, 0);
        if (mass > 0) {
            b->getCollisionShape()->calculateLocalInertia(mass, inertia);
            b->setCollisionFlags(b->getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
            // The forced call is needed because setActivationState leaves a body alone once it is
            // in DISABLE_DEACTIVATION, the state Copy gave the posed bones. With ACTIVE_TAG a
            // fallen ragdoll can go to sleep when it comes to rest.
            b->forceActivationState(ACTIVE_TAG);
        } else {
            b->setCollisionFlags(b->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
            b->forceActivationState(DISABLE_DEACTIVATION);
        }
        // Mass and flags must be final before the add below: Bullet hands world gravity only to
        // bodies that are neither static nor kinematic at that moment, and scales it by their
        // mass.
        b->setMassProps(mass, inertia);
        b->updateInertiaTensor();
        world_.addRigidBody(b, group, mask);
    }

    // Every stickman starts posed, with a simulated capsule and kinematic bones, even one that is
    // going to die; Strike makes the change later, as on our side. The bones are all copied before
    // the joints, because AddJoint looks both ends up in the map and at() throws if one is absent.
    void AddStickman(const SceneObject& man, bool dies) {
        Stickman s;
        s.dies = dies;
        auto* ragdoll = man.GetComponent<ActiveRagdoll>();
        const Rigidbody* root = ragdoll->rootBody.Get();
        s.capsule = Copy(*root, root->Mass());
        Add(s.capsule, kCharacter, kStatic | kDefault | kCharacter);
        std::unordered_map<const Rigidbody*, btRigidBody*> copies;
        for (Rigidbody* bone : ragdoll->Bodies()) {
            btRigidBody* b = Copy(*bone, 0);
            Add(b, kKinematic, kDefault | kBone);
            copies[bone] = b;
            s.bones.push_back(b);
        }
        for (Joint* j : man.GetComponentsInChildren<Joint>()) AddJoint(*j, copies);
        for (int arm = 0; arm < 2; ++arm) {
            const SceneObject* upper = man.Find(kArms[arm]);
            const SceneObject* fore = man.Find(kForearms[arm]);
            Arm& a = s.arms[arm];
            a.upper = copies.at(upper->GetComponent<Rigidbody>());
            a.fore = copies.at(fore->GetComponent<Rigidbody>());
            a.upperRest = PoseOf(upper);
            // Offsets are stored relative to the upper arm's object pose, so Pose needs one
            // multiplication per body. The inverse of the rest pose times the body's world pose
            // gives the body as seen from the arm.
            a.upperOffset = a.upperRest.inverse() * a.upper->getWorldTransform();
            a.foreFromUpper = a.upperRest.inverse() * a.fore->getWorldTransform();
        }
        stickmen_.push_back(std::move(s));
    }

    // Copies the frames, limits and iteration count of our live constraint, so ours must already
    // be attached. Frames are taken in A, B order, so the joint's own body has to be A and the
    // connected body B.
    void AddJoint(const Joint& j, const std::unordered_map<const Rigidbody*, btRigidBody*>& copies) {
        const btTypedConstraint* src = j.Constraint();
        btRigidBody& a = *copies.at(j.Body());
        btRigidBody& b = *copies.at(j.connectedBody.Get());
        btTypedConstraint* c = nullptr;
        if (src->getConstraintType() == HINGE_CONSTRAINT_TYPE) {
            const auto* h = static_cast<const btHingeConstraint*>(src);
            auto* copy = new btHingeConstraint(a, b, h->getAFrame(), h->getBFrame());
            copy->setLimit(h->getLowerLimit(), h->getUpperLimit());
            c = copy;
        } else {
            // Whatever is not a hinge is cast to a cone twist without a check, so a template that
            // uses a third joint type needs its own branch here.
            const auto* t = static_cast<const btConeTwistConstraint*>(src);
            auto* copy = new btConeTwistConstraint(a, b, t->getAFrame(), t->getBFrame());
            copy->setLimit(t->getSwingSpan1(), t->getSwingSpan2(), t->getTwistSpan());
            c = copy;
        }
        c->setOverrideNumSolverIterations(src->getOverrideNumSolverIterations());
        constraints_.emplace_back(c);
        // The flag turns off collision between the two linked bones. Without it, neighbouring
        // bones of a struck ragdoll, which share the kBone group, would push against their own
        // joint.
        world_.addConstraint(c, true);
    }

    // Declaration order matters: the world takes pointers to the four objects above it, so they
    // must be built before it and outlive it.
    btDefaultCollisionConfiguration config_;
    btCollisionDispatcher dispatcher_{&config_};
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld world_{&dispatcher_, &broadphase_, &solver_, &config_};
    std::vector<std::unique_ptr<btCollisionShape>> shapes_;
    std::vector<std::unique_ptr<btDefaultMotionState>> motions_;
    std::vector<std::unique_ptr<btRigidBody>> bodies_;
    std::vector<std::unique_ptr<btTypedConstraint>> constraints_;
    std::unordered_map<const btRigidBody*, float> masses_;
    std::vector<Stickman> stickmen_;
};

// ---- the run ----

struct Counts {
    int objects = 0, active = 0, pairs = 0, joints = 0;
    int deadAwake = 0;  // bodies of the struck ragdolls still awake
};

// Pairs are overlapping bounding boxes that passed the filters, not actual contacts. In the
// anchor, posed bones count as active because their deactivation is disabled. deadAwake stays 0
// here; the caller fills it in.
Counts Count(btDiscreteDynamicsWorld& w) {
    Counts c;
    c.objects = w.getNumCollisionObjects();
    for (int i = 0; i < c.objects; ++i) c.active += w.getCollisionObjectArray()[i]->isActive();
    c.pairs = w.getPairCache()->getNumOverlappingPairs();
    c.joints = w.getNumConstraints();
    return c;
}

struct Parts {
    double syncIn = 0, bullet = 0, after = 0;  // sync in; Bullet's step; write-back and contact notices
};

struct Timing {
    // Starting at 1e30 lets the first round always win. The two minimums are kept apart and may
    // come from different rounds, while parts and oursEnd belong to the round that gave the best
    // ours.
    double ours = 1e30, anchor = 1e30;  // seconds per step, best round
    Parts parts;
    Counts oursEnd, anchorEnd;
};

using Clock = std::chrono::steady_clock;
double Seconds(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double>(b - a).count();
}

/// One round: both worlds built, one step each, the dead struck, then stepped side by side.
void Round(Runtime& rt, const TemplateRef& stickman, int count, Timing& best) {
    PhysicsWorld* physics = rt.FindModule<PhysicsWorld>();
    Crowd crowd = BuildOurs(rt.GetWorld().KeptScene(), stickman, count);
    // Must come before the anchor is built, since the anchor copies our live Bullet bodies and
    // constraints, and those have to exist and stand in place.
    physics->SyncIn(true);  // the joints attach, the bodies stand where their objects stand
    auto anchor = std::make_unique<Anchor>(crowd, *physics);
    // One untimed step in each world before the strike, so both ragdolls die from the same posed
    // state and this first step stays out of the figures.
    physics->FixedStep(kDt);
    anchor->Step();
    StrikeOurs(crowd);
    anchor->Strike();
    Parts parts;
    double bare = 0;
    for (int step = 0; step < kSteps; ++step) {
        // Outside the timed span: our clock starts at SyncIn, which brings the new poses into
        // physics. The anchor's Pose lies inside its span, as it is the counterpart of that sync.
        AnimateOurs(crowd, step);
        // Our fixed step, part by part (exactly what FixedStep runs).
        const auto t0 = Clock::now();
        physics->SyncIn();
        const auto t1 = Clock::now();
        physics->StepBullet(kDt);
        const auto t2 = Clock::now();
        physics->WriteBack();
        physics->DispatchContacts();
        const auto t3 = Clock::now();
        anchor->Pose(step);
        anchor->Step();
        const auto t4 = Clock::now();
        parts.syncIn += Seconds(t0, t1);
        parts.bullet += Seconds(t1, t2);
        parts.after += Seconds(t2, t3);
        bare += Seconds(t3, t4);
    }
    // Totals over all the steps, compared per step. The counts are taken at once, while the crowd
    // still exists and both worlds stand as the last step left them.
    const double ours = parts.syncIn + parts.bullet + parts.after;
    if (ours / kSteps < best.ours) {
        best.ours = ours / kSteps;
        best.parts = {parts.syncIn / kSteps, parts.bullet / kSteps, parts.after / kSteps};
        best.oursEnd = Count(physics->Bullet());
        for (size_t i = 0; i < crowd.stickmen.size(); ++i)
            if (Dies(static_cast<int>(i)))
                for (const Rigidbody* b : crowd.stickmen[i]->GetComponent<ActiveRagdoll>()->Bodies())
                    best.oursEnd.deadAwake += !b->IsSleeping();
    }
    if (bare / kSteps < best.anchor) {
        best.anchor = bare / kSteps;
        best.anchorEnd = Count(anchor->World());
        best.anchorEnd.deadAwake = anchor->DeadAwake();
    }
    anchor.reset();
    crowd.root->Destroy();
    // Without this frame the old crowd would still be in the shared runtime when the next round
    // builds its own, adding its bodies to our world and its cost to our timings.
    rt.Frame(1.0 / 60.0, nullptr);  // the destroyed objects go at the end of a frame
}

}  // namespace

int main() {
    Log::SetConsoleLevel(LogLevel::Error);
    const std::filesystem::path data = std::filesystem::temp_directory_path() / "zelbo_physics_bench";
    std::filesystem::create_directories(data);
    RuntimeOptions options;
    options.assets = ZELBO_SOURCE_ASSETS;
    options.dataDir = data;
    options.seed = 1;
    Runtime rt(options);
    std::ifstream in(std::string(ZELBO_SOURCE_ASSETS) + "/Templates/Stickman.json");
    if (!in) {
        std::fprintf(stderr, "physics_bench: cannot read %s/Templates/Stickman.json\n", ZELBO_SOURCE_ASSETS);
        return 1;
    }
    const TemplateRef stickman{"Templates/Stickman",
                               std::make_shared<const nlohmann::json>(nlohmann::json::parse(in))};

    std::printf("physics_bench: stickmen (every fifth dead), two boxes each, %d steps of %.2f s, best of 3\n",
                kSteps, kDt);
    Bench::Report report("physics");
    std::unordered_map<int, double> perStickman;
    // The growth figure after the loop reads the entries for 100 and 400, so both must stay in
    // this list.
    for (int count : {100, 200, 400}) {
        Timing t;
        for (int round = 0; round < 3; ++round) Round(rt, stickman, count, t);
        // Above 1 means our step is slower than the anchor's: 1.1 ms against 1.0 ms gives 1.10,
        // exactly the bound at 100 stickmen.
        const double ratio = t.ours / t.anchor;
        perStickman[count] = t.ours / count;
        std::printf("  %3d stickmen: ours %7.3f ms per step, bare Bullet %7.3f ms, ratio %.3f\n", count,
                    t.ours * 1e3, t.anchor * 1e3, ratio);
        std::printf("      ours: sync in %.3f, Bullet %.3f, write-back and contact notices %.3f ms\n",
                    t.parts.syncIn * 1e3, t.parts.bullet * 1e3, t.parts.after * 1e3);
        for (auto [name, c] : {std::pair{"ours  ", t.oursEnd}, std::pair{"anchor", t.anchorEnd}})
            std::printf(
                "      %s at the end: %d objects (%d awake, %d of them in struck ragdolls), %d pairs, "
                "%d joints in the world\n",
                name, c.objects, c.active, c.deadAwake, c.pairs, c.joints);
        const std::string n = std::to_string(count);
        report.Figure("ours_ms_" + n, t.ours * 1e3);
        report.Figure("anchor_ms_" + n, t.anchor * 1e3);
        // Only 100 and 400 carry a bound; any other count is reported as a plain figure.
        if (count == 100)
            report.AtMost("ours_to_anchor_100", ratio, 1.10);
        else if (count == 400)
            report.AtMost("ours_to_anchor_400", ratio, 0.6);
        else
            report.Figure("ours_to_anchor_" + n, ratio);
    }
    // Compares cost per stickman, so 1 means the cost grows in line with the crowd. If 100 take 1
    // ms (0.01 each) and 400 take 6 ms (0.015 each), growth is 1.5, right at the goal.
    const double growth = perStickman[400] / perStickman[100];
    std::printf("  cost per stickman, 400 against 100: %.2fx (goal <= 1.5)\n", growth);
    std::printf("  goals: ours <= 1.10x the anchor at 100, <= 0.6x at 400\n");
    report.AtMost("per_stickman_growth_100_to_400", growth, 1.5);
    report.Print();
    std::filesystem::remove_all(data);
    return 0;
}
