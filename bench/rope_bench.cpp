// The two rope solvers we weighed, on the same set: N ropes of 40 particles, each hanging from a static
// anchor over a bar (a static collider it rests against) with a dynamic 0.5 kg box on its lower end.
// "ours" is the position-based RopeSolver with the whole physics fixed step of the engine (Bullet for
// the boxes); "bullet-soft" is Bullet's soft-body ropes in a soft-rigid world of their own. For each:
// steps per second at N = 50, the ratio to real time (50 steps per second), and the cost per particle
// at N = 25, 50, 100 relative to N = 25. The last line holds the figures.
#include <BulletSoftBody/btSoftBodyHelpers.h>
#include <BulletSoftBody/btSoftBodyRigidBodyCollisionConfiguration.h>
#include <BulletSoftBody/btSoftRigidDynamicsWorld.h>
#include <btBulletDynamicsCommon.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/ParticleAttachment.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Rope.h"
#include "engine/physics/RopeSolver.h"
#include "engine/scene/Runtime.h"

using namespace Engine;

namespace {

// 300 steps of 0.02 s simulate 6 seconds. Ropes hang 0.6 apart and the boxes are 0.3 wide, which
// leaves a gap of 0.3 between neighbours at the start.
constexpr int kParticles = 40;
constexpr int kSteps = 300;
constexpr float kDt = 0.02f;
constexpr float kSpacing = 0.6f;

Vec3 Anchor(int i) {
    return {float(i) * kSpacing, 6, 0};
}
// The offset in z slants the rope towards the bar. At y = 4 the straight line from the anchor is
// at z = 0.31, just inside the bar, which reaches from 0.30 to 0.60.
Vec3 LoadStart(int i) {
    return {float(i) * kSpacing, 2.1f, 0.6f};
}
// The bar lies across every rope's straight path at y = 4.
constexpr float kBarZ = 0.45f;

// How far the ropes are stretched after the run (link lengths over rest lengths), to weigh the quality.
double g_stretch = 0;

double Seconds(std::chrono::steady_clock::time_point a, std::chrono::steady_clock::time_point b) {
    return std::chrono::duration<double>(b - a).count();
}

// Times kSteps steps of the engine's solver and physics, and returns the seconds. The setup goes
// under one root object in a scene that outlives the run, and the stretch is left in g_stretch.
double RunOurs(Runtime& rt, int ropes) {
    Scene& scene = rt.GetWorld().KeptScene();
    PhysicsWorld* physics = rt.FindModule<PhysicsWorld>();
    SceneObject* root = scene.CreateObject("Bench");
    SceneObject* bar = scene.CreateObject("Bar", root);
    // Centred on the row and 2 units longer than it. For 50 ropes the bar covers x = -1 to 31,
    // while the ropes hang at 0 to 29.4.
    bar->SetPosition({float(ropes) * kSpacing * 0.5f, 4, kBarZ});
    bar->AddComponent<BoxCollider>()->SetSize({float(ropes) * kSpacing + 2, 0.3f, 0.3f});
    RopeSolver* solver = scene.CreateObject("Solver", root)->AddComponent<RopeSolver>();
    for (int i = 0; i < ropes; ++i) {
        SceneObject* anchor = scene.CreateObject("Anchor", root);
        anchor->SetPosition(Anchor(i));
        SceneObject* load = scene.CreateObject("Load", root);
        load->SetPosition(LoadStart(i));
        load->AddComponent<BoxCollider>()->SetSize({0.3f, 0.3f, 0.3f});
        load->AddComponent<Rigidbody>()->SetMass(0.5f);
        auto bp = std::make_shared<RopeBlueprint>();
        // 39 links over a length of about 3.95 give roughly 9.9 per unit. This aims at kParticles
        // particles per rope, the number Measure divides by.
        bp->resolution = float(kParticles - 1) / glm::length(LoadStart(i) - Anchor(i));
        bp->AddControlPoint(Anchor(i), {}, {}, {0, 1, 0}, 0.1f, 0.1f, 1, 1, ColorRGBA::White(), "start");
        bp->AddControlPoint(LoadStart(i), {}, {}, {0, 1, 0}, 0.1f, 0.1f, 1, 1, ColorRGBA::White(), "end");
        bp->FlushEvents();
        SceneObject* o = scene.CreateObject("Rope", solver->Object());
        o->AddComponent<Rope>()->SetBlueprint(bp);
        // The top attachment keeps its default group and type, since the anchor is a plain object
        // without a Rigidbody. The bottom one is made Dynamic because its target is a body that
        // moves.
        auto* top = o->AddComponent<ParticleAttachment>();
        top->target = anchor;
        auto* bottom = o->AddComponent<ParticleAttachment>();
        bottom->particleGroup = 1;
        bottom->target = load;
        bottom->attachmentType = AttachmentType::Dynamic;
    }
    const auto t0 = std::chrono::steady_clock::now();
    // The two steps are called directly and not through rt.Frame, which keeps the rest of the
    // frame's work out of the time.
    for (int s = 0; s < kSteps; ++s) {
        solver->Step(kDt);
        physics->FixedStep(kDt);
    }
    const double t = Seconds(t0, std::chrono::steady_clock::now());
    // Sums over the links of all ropes before dividing, so 1.02 means 2% longer than at rest
    // overall. It has to be read before the objects are destroyed.
    double length = 0, rest = 0;
    for (ParticleActor* a : solver->Actors())
        for (const RopeElement& c : a->Constraints()) {
            length += glm::length(a->Positions()[size_t(c.particle2)] - a->Positions()[size_t(c.particle1)]);
            rest += c.restLength;
        }
    g_stretch = length / rest;
    // Later runs use the same Runtime. Ropes and boxes left behind would be simulated along with
    // the new ones and spoil their times.
    root->Destroy();
    rt.Frame(1.0 / 60.0, nullptr);  // the destroyed objects go at the end of a frame
    return t;
}

// The same set built in Bullet alone, in a world that lasts for one call. The world is declared
// after the dispatcher, broadphase, solver and configuration it points to, so it is destroyed
// before them.
double RunBulletSoft(int ropes) {
    btSoftBodyRigidBodyCollisionConfiguration config;
    btCollisionDispatcher dispatcher(&config);
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btSoftRigidDynamicsWorld world(&dispatcher, &broadphase, &solver, &config);
    world.setGravity(btVector3(0, -9.81f, 0));
    btSoftBodyWorldInfo& info = world.getWorldInfo();
    // Soft bodies take gravity from this info and not from the dynamics world, so setGravity alone
    // would leave the ropes weightless.
    info.m_gravity = world.getGravity();
    info.m_broadphase = &broadphase;
    info.m_dispatcher = &dispatcher;
    info.m_sparsesdf.Initialize();
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btRigidBody>> bodies;
    std::vector<std::unique_ptr<btDefaultMotionState>> motions;
    // Adds a box given by half extents, so 0.15 here matches a size of 0.3 in RunOurs. Mass 0
    // makes a static body in Bullet, and its inertia stays zero. The vectors own the shape, motion
    // state and body; the world merely points to the body.
    auto addBody = [&](float mass, const btVector3& half, const btVector3& at) {
        shapes.push_back(std::make_unique<btBoxShape>(half));
        btVector3 inertia(0, 0, 0);
        if (mass > 0) shapes.back()->calculateLocalInertia(mass, inertia);
        motions.push_back(
            std::make_unique<btDefaultMotionState>(btTransform(btQuaternion::getIdentity(), at)));
        bodies.push_back(std::make_unique<btRigidBody>(btRigidBody::btRigidBodyConstructionInfo(
            mass, motions.back().get(), shapes.back().get(), inertia)));
        world.addRigidBody(bodies.back().get());
        return bodies.back().get();
    };
    addBody(0, btVector3(float(ropes) * kSpacing * 0.5f + 1, 0.15f, 0.15f),
            btVector3(float(ropes) * kSpacing * 0.5f, 4, kBarZ));
    for (int i = 0; i < ropes; ++i) {
        const Vec3 a = Anchor(i), b = LoadStart(i);
        btRigidBody* load = addBody(0.5f, btVector3(0.15f, 0.15f, 0.15f), btVector3(b.x, b.y, b.z));
        // CreateRope adds the two end nodes to the count it is given, so 38 makes 40. The final 1
        // is a bit flag that pins the first node, which serves as the static anchor.
        btSoftBody* rope = btSoftBodyHelpers::CreateRope(info, btVector3(a.x, a.y, a.z),
                                                         btVector3(b.x, b.y, b.z), kParticles - 2, 1);
        // Four position iterations per step and full link stiffness: more iterations would stretch
        // the rope less but cost more time.
        rope->m_cfg.piterations = 4;
        rope->m_materials[0]->m_kLST = 1;
        // 0.1 per particle, 4 in total. The pinned node has an inverse mass of zero, which scaling
        // leaves at zero, so it stays fixed.
        rope->setTotalMass(0.1f * kParticles);
        // Ties the last node to the box. Both sit at LoadStart, so the rope holds the box at its
        // centre.
        rope->appendAnchor(rope->m_nodes.size() - 1, load);
        world.addSoftBody(rope);
    }
    const auto t0 = std::chrono::steady_clock::now();
    // With 0 as the maximum of substeps, Bullet takes one step of exactly kDt. Otherwise it would
    // cut the time into its own fixed steps, and the step counts would no longer match RunOurs.
    for (int s = 0; s < kSteps; ++s) world.stepSimulation(kDt, 0);
    const double t = Seconds(t0, std::chrono::steady_clock::now());
    double length = 0, rest = 0;
    for (int i = 0; i < world.getSoftBodyArray().size(); ++i)
        for (int k = 0; k < world.getSoftBodyArray()[i]->m_links.size(); ++k) {
            const btSoftBody::Link& l = world.getSoftBodyArray()[i]->m_links[k];
            length += (l.m_n[1]->m_x - l.m_n[0]->m_x).length();
            rest += l.m_rl;
        }
    g_stretch = length / rest;
    // Goes backwards because removal shrinks the array. The world does not own the ropes, so each
    // is deleted here after it is taken out.
    for (int i = world.getSoftBodyArray().size() - 1; i >= 0; --i) {
        btSoftBody* sb = world.getSoftBodyArray()[i];
        world.removeSoftBody(sb);
        delete sb;
    }
    // The bodies were declared after the world and are freed before it, so they must leave it
    // first.
    for (auto& b : bodies) world.removeRigidBody(b.get());
    return t;
}

struct Figures {
    double stepsPerSecond = 0;
    double perParticle[3] = {0, 0, 0};  // seconds per particle-step at 25, 50, 100 ropes
    double stretch = 0;                 // at 50 ropes
};

// Runs each rope count three times and keeps the fastest, the one least disturbed by other work.
// If 50 ropes take 0.3 s, that is 1000 steps per second and 0.3 / 300 / 2000 s = 500 ns per
// particle and step.
template <class F>
Figures Measure(F run) {
    Figures f;
    const int counts[3] = {25, 50, 100};
    for (int k = 0; k < 3; ++k) {
        double best = 1e30;
        for (int round = 0; round < 3; ++round) best = std::min(best, run(counts[k]));
        f.perParticle[k] = best / kSteps / (counts[k] * kParticles);
        if (counts[k] == 50) {
            f.stepsPerSecond = kSteps / best;
            // Copied now because the next run overwrites g_stretch. It is the value of the third
            // round at 50 ropes, which need not be the fastest one.
            f.stretch = g_stretch;
        }
    }
    return f;
}

// Steps per second times kDt gives the ratio to real time: 500 steps/s is 10x. The two factors in
// brackets compare 50 and 100 ropes with 25, and 1.00 means a flat cost.
void Print(const char* name, const Figures& f) {
    std::printf(
        "  %-12s %8.0f steps/s at 50 ropes, %6.1fx real time, per particle at 25/50/100 ropes: "
        "%.0f / %.0f / %.0f ns (x%.2f, x%.2f), stretched to %.3f of rest\n",
        name, f.stepsPerSecond, f.stepsPerSecond * kDt, f.perParticle[0] * 1e9, f.perParticle[1] * 1e9,
        f.perParticle[2] * 1e9, f.perParticle[1] / f.perParticle[0], f.perParticle[2] / f.perParticle[0],
        f.stretch);
}

}  // namespace

int main() {
    const std::filesystem::path data = std::filesystem::temp_directory_path() / "zelbo_rope_bench";
    std::filesystem::create_directories(data);
    RuntimeOptions options;
    options.assets = ZELBO_SOURCE_ASSETS;
    options.dataDir = data;
    options.seed = 1;
    // One Runtime serves all nine engine runs, three rope counts of three rounds each; starting it
    // up is not part of the times.
    Runtime rt(options);
    std::printf(
        "rope_bench: ropes of %d particles on static anchors over a bar, each carrying a dynamic box; "
        "%d steps of %.2f s, best of 3 (goals: >= 10x real time at 50 ropes, per-particle cost flat "
        "within 20%% as the rope count doubles)\n",
        kParticles, kSteps, kDt);
    const Figures ours = Measure([&](int n) { return RunOurs(rt, n); });
    const Figures soft = Measure([](int n) { return RunBulletSoft(n); });
    Print("ours", ours);
    Print("bullet-soft", soft);
    std::printf(
        "rope_bench: ours %.0f steps/s (%.1fx real time, per particle x%.2f x%.2f, stretch %.3f); "
        "bullet-soft %.0f steps/s (%.1fx real time, per particle x%.2f x%.2f, stretch %.3f)\n",
        ours.stepsPerSecond, ours.stepsPerSecond * kDt, ours.perParticle[1] / ours.perParticle[0],
        ours.perParticle[2] / ours.perParticle[0], ours.stretch, soft.stepsPerSecond,
        soft.stepsPerSecond * kDt, soft.perParticle[1] / soft.perParticle[0],
        soft.perParticle[2] / soft.perParticle[0], soft.stretch);
    std::filesystem::remove_all(data);
    return 0;
}
