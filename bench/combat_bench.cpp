// The whole game headless: dash levels 1-3 and the stress level (60 enemy stickmen with ragdolls in a
// row) while the hero jumps and dashes through them, on the fixed 1/60 s frame. Prints simulated seconds
// per real second (goal for the stress level: at least 100), the share of the frame spent outside
// Bullet's steps (goal: at most 35 %) and the peak resident memory (goal: under 100 MB).
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "bench/BenchReport.h"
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
    Bench::Report report("combat");
    std::printf("The whole game, %d headless frames of 1/60 s with the hero jumping and dashing:\n", frames);
    Result stress;
    for (const char* scene : {"1", "2", "3", "Stress"}) {
        const Result r = Run(scene, frames);
        const double speed = r.simulated / r.real, outside = 100.0 * (r.real - r.bullet) / r.real;
        std::printf("  %-8s %6.1f simulated s per real s, %4.1f%% of the frame outside Bullet, %zu bodies\n",
                    scene, speed, outside, r.bodies);
        const std::string key = std::string(scene) == "Stress" ? "stress" : std::string("level") + scene;
        if (key == "stress") {
            stress = r;
            report.AtLeast(key + "_speed", speed, 100);
            report.AtMost(key + "_outside_bullet_percent", outside, 35);
        } else {
            report.Figure(key + "_speed", speed);
            report.Figure(key + "_outside_bullet_percent", outside);
        }
    }
    const long peak = PeakResidentKilobytes();
    std::printf(
        "  goals for the stress level: at least 100 simulated s per real s, at most 35%% outside Bullet\n");
    std::printf("  peak resident memory: %.1f MB (goal: under 100 MB)\n", peak / 1024.0);
    report.Figure("peak_resident_mb", peak / 1024.0);
    report.Print();
    return 0;
}
