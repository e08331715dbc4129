// A crowd scene stepped headless: 100 stickmen (80 alive and following an animated pose, 20 struck dead
// as free ragdolls) and 200 loose boxes over a floor, 600 fixed steps. Prints steps per second of our
// whole fixed step (transform sync in, Bullet, write-back, contact notices) and its ratio to the Bullet
// step inside it: the same Bullet world stepped alone, measured in the same run.
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/physics/ActiveRagdoll.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Runtime.h"

using namespace Engine;

namespace {

constexpr int kStickmen = 100;
constexpr int kDead = 20;
constexpr int kBoxes = 200;
constexpr int kSteps = 600;
constexpr float kDt = 0.02f;

struct Crowd {
    SceneObject* root = nullptr;
    std::vector<SceneObject*> swingingArms;  // upper arms of the living, turned every step
};

Crowd Build(Scene& scene, const TemplateRef& stickman) {
    Crowd crowd;
    crowd.root = scene.CreateObject("Bench");
    SceneObject* floor = scene.CreateObject("Floor", crowd.root);
    floor->SetPosition({0, -0.5f, 0});
    floor->AddComponent<BoxCollider>()->SetSize({200, 1, 200});
    for (int i = 0; i < kStickmen; ++i) {
        const Vec3 at(static_cast<float>(i % 10) * 3.0f - 15, 0, static_cast<float>(i / 10) * 3.0f - 15);
        SceneObject* s = Instantiate(stickman, at, Quat(1, 0, 0, 0), crowd.root);
        if (i < kStickmen - kDead) {
            crowd.swingingArms.push_back(s->Find("Hips/Spine/UpperArm.L"));
            crowd.swingingArms.push_back(s->Find("Hips/Spine/UpperArm.R"));
        }
    }
    for (int i = 0; i < kBoxes; ++i) {
        SceneObject* box = scene.CreateObject("Box", crowd.root);
        box->SetPosition(
            {static_cast<float>(i % 20) * 1.5f - 15, 1.0f + static_cast<float>(i / 20) * 1.2f, 20.0f});
        box->AddComponent<BoxCollider>()->SetSize({0.8f, 0.8f, 0.8f});
        box->AddComponent<Rigidbody>();
    }
    return crowd;
}

void Strike(Crowd& crowd) {
    int n = 0;
    for (const auto& child : crowd.root->Children()) {
        auto* ragdoll = child->GetComponent<ActiveRagdoll>();
        if (!ragdoll) continue;
        if (n++ < kStickmen - kDead) continue;
        ragdoll->SetDead();
        for (Rigidbody* b : ragdoll->Bodies()) b->AddImpulse({0, 0.5f, 1.5f});
    }
}

void Animate(Crowd& crowd, int step) {
    const float swing = std::sin(static_cast<float>(step) * kDt * 6.0f) * 0.6f;
    for (size_t i = 0; i < crowd.swingingArms.size(); ++i)
        crowd.swingingArms[i]->SetLocalRotation(glm::angleAxis(i % 2 ? swing : -swing, Vec3(1, 0, 0)));
}

void PrintStats(PhysicsWorld& physics) {
    auto& w = physics.Bullet();
    int active = 0, touching = 0;
    for (int i = 0; i < w.getNumCollisionObjects(); ++i) active += w.getCollisionObjectArray()[i]->isActive();
    for (int i = 0; i < w.getDispatcher()->getNumManifolds(); ++i)
        touching += w.getDispatcher()->getManifoldByIndexInternal(i)->getNumContacts() > 0;
    std::printf("  objects %d (active %d), pairs %d (touching %d), joints %d\n", w.getNumCollisionObjects(),
                active, w.getPairCache()->getNumOverlappingPairs(), touching, w.getNumConstraints());
}

struct Timing {
    double ours = 0, bullet = 0, syncIn = 0, writeBack = 0, contacts = 0;
};

/// Steps a freshly built scene with the parts of our fixed step (exactly what FixedStep runs), timing each:
/// the Bullet step inside it is the same Bullet world stepped alone, on the same input.
Timing Run(Runtime& rt, const TemplateRef& stickman) {
    Scene& scene = rt.GetWorld().KeptScene();
    PhysicsWorld* physics = rt.FindModule<PhysicsWorld>();
    Crowd crowd = Build(scene, stickman);
    physics->FixedStep(kDt);  // joints attach, first pairs
    Strike(crowd);
    Timing t;
    using Clock = std::chrono::steady_clock;
    auto seconds = [](Clock::time_point a, Clock::time_point b) {
        return std::chrono::duration<double>(b - a).count();
    };
    for (int step = 0; step < kSteps; ++step) {
        Animate(crowd, step);
        const auto t0 = Clock::now();
        physics->SyncIn();
        const auto t1 = Clock::now();
        physics->StepBullet(kDt);
        const auto t2 = Clock::now();
        physics->WriteBack();
        const auto t3 = Clock::now();
        physics->DispatchContacts();
        const auto t4 = Clock::now();
        t.syncIn += seconds(t0, t1);
        t.bullet += seconds(t1, t2);
        t.writeBack += seconds(t2, t3);
        t.contacts += seconds(t3, t4);
        t.ours += seconds(t0, t4);
    }
    if (std::getenv("PHYSICS_BENCH_STATS")) PrintStats(*physics);
    crowd.root->Destroy();
    rt.Frame(1.0 / 60.0, nullptr);  // the destroyed objects go at the end of a frame
    return t;
}

}  // namespace

int main() {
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

    Timing best;
    best.ours = 1e30;
    for (int round = 0; round < 3; ++round) {
        const Timing t = Run(rt, stickman);
        if (t.ours < best.ours) best = t;
    }
    const double ours = best.ours, bullet = best.bullet;
    const double ratio = ours / bullet;
    const double stepsPerSecond = kSteps / ours;
    std::printf("physics_bench: %d stickmen (%d alive, %d dead ragdolls), %d boxes, %d steps (best of 3)\n",
                kStickmen, kStickmen - kDead, kDead, kBoxes, kSteps);
    std::printf("  our fixed step:     %8.3f ms per step, %8.0f steps/s  (goal >= 500)\n",
                ours / kSteps * 1e3, stepsPerSecond);
    std::printf("  Bullet step alone:  %8.3f ms per step\n", bullet / kSteps * 1e3);
    std::printf("  of which sync in %.3f, write-back %.3f, contact notices %.3f ms per step\n",
                best.syncIn / kSteps * 1e3, best.writeBack / kSteps * 1e3, best.contacts / kSteps * 1e3);
    std::printf("  ratio ours/Bullet:  %8.3f                      (goal <= 1.15)\n", ratio);
    std::filesystem::remove_all(data);
    return 0;
}
