// The dash combat under load: the stress level (60 enemy stickmen with ragdolls in a row) while the
// hero jumps and dashes through them, run headless on the fixed 1/60 s frame. Prints simulated seconds
// per real second (goal: at least 25), the share of the frame spent outside Bullet's steps and the peak
// resident memory (goal: under 100 MB), beside the same figures for level 1 (one enemy) as a baseline.
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Runtime.h"

namespace {

using Clock = std::chrono::steady_clock;

struct BulletTimer {
    Clock::time_point started;
    double seconds = 0;
    static void Pre(btDynamicsWorld* w, btScalar) {
        static_cast<BulletTimer*>(w->getWorldUserInfo())->started = Clock::now();
    }
    static void Post(btDynamicsWorld* w, btScalar) {
        auto* t = static_cast<BulletTimer*>(w->getWorldUserInfo());
        t->seconds += std::chrono::duration<double>(Clock::now() - t->started).count();
    }
};

Engine::InputEvent Pointer(int frame, Engine::InputEvent::Action action, float x, float y) {
    Engine::InputEvent e;
    e.frame = frame;
    e.kind = Engine::InputEvent::Kind::Pointer;
    e.action = action;
    e.position = {x, y};
    e.hasPosition = true;
    return e;
}

// Every 100 frames: a jump up and to the right, then a dash right and down through the row.
std::vector<Engine::InputEvent> DashThroughTheRow(int frames) {
    using A = Engine::InputEvent::Action;
    std::vector<Engine::InputEvent> events;
    for (int f = 10; f + 40 < frames; f += 100) {
        events.push_back(Pointer(f, A::Down, 270, 400));
        events.push_back(Pointer(f + 4, A::Move, 240, 330));
        events.push_back(Pointer(f + 8, A::Up, 240, 330));
        events.push_back(Pointer(f + 30, A::Down, 300, 500));
        events.push_back(Pointer(f + 32, A::Move, 360, 470));
        events.push_back(Pointer(f + 36, A::Up, 360, 470));
    }
    return events;
}

struct Result {
    double simulated = 0, real = 0, bullet = 0;
    size_t bodies = 0;
};

Result Run(const char* scene, int frames) {
    Engine::RuntimeOptions o;
    o.assets = ZELBO_SOURCE_ASSETS;
    o.dataDir = std::filesystem::temp_directory_path() / "zelbo-combat-bench";
    o.seed = 1;
    Engine::Runtime runtime(o);
    Engine::ScriptedInput input(DashThroughTheRow(frames));
    if (!runtime.Start(scene)) return {};
    BulletTimer timer;
    runtime.Frame(1.0 / 60.0, &input);  // the level is built and its physics world is up
    Engine::PhysicsWorld* physics = Engine::PhysicsWorld::Current();
    if (physics) {
        physics->Bullet().setInternalTickCallback(&BulletTimer::Pre, &timer, true);
        physics->Bullet().setInternalTickCallback(&BulletTimer::Post, &timer, false);
    }
    Result r;
    const double game0 = Engine::Time::GameTime();
    const auto t0 = Clock::now();
    for (int i = 1; i < frames; ++i) runtime.Frame(1.0 / 60.0, &input);
    r.real = std::chrono::duration<double>(Clock::now() - t0).count();
    r.simulated = Engine::Time::GameTime() - game0;
    r.bullet = timer.seconds;
    r.bodies = physics ? physics->BodyCount() : 0;
    runtime.Shutdown();
    return r;
}

long PeakResidentKilobytes() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

}  // namespace

int main() {
    Engine::Log::SetConsoleLevel(Engine::LogLevel::Error);
    const int frames = 2400;
    const Result base = Run("1", frames);
    const long baseMemory = PeakResidentKilobytes();
    const Result stress = Run("Stress", frames);
    const long peak = PeakResidentKilobytes();
    auto show = [](const char* name, const Result& r) {
        std::printf("  %-28s %6.1f simulated s per real s, %4.1f%% of the frame outside Bullet, %zu bodies\n",
                    name, r.simulated / r.real, 100.0 * (r.real - r.bullet) / r.real, r.bodies);
    };
    std::printf("Dash combat, %d headless frames of 1/60 s with the hero jumping and dashing:\n", frames);
    show("level 1 (one enemy)", base);
    show("stress level (60 enemies)", stress);
    std::printf(
        "  speed ratio stress / level 1: %.2f (goal for the stress level: at least 25 simulated s per real "
        "s)\n",
        (stress.simulated / stress.real) / (base.simulated / base.real));
    std::printf(
        "  peak resident memory: %.1f MB after level 1, %.1f MB after the stress level (goal: under 100 "
        "MB)\n",
        baseMemory / 1024.0, peak / 1024.0);
    return 0;
}
