/*
 * Runs one level headless at a fixed 60 frames per second and measures how the play went. Simulate
 * builds a fresh data folder and runtime, steps frames under the scripted input and, after the
 * last event, follows the hero's flight, landing and distance to enemies. Meanwhile a Watch fills
 * the same SimResult from the game's signals, and the frame loop ends as soon as it has set an
 * outcome. Encode and Decode carry the result between processes as one line of text.
 */
#include "LevelSim.h"

#include <cstdio>
#include <sstream>

#include "combat/Killable.h"
#include "combat/PlayerStateController.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/di/SignalHub.h"
#include "engine/input/ScriptedInput.h"
#include "engine/scene/Runtime.h"

namespace Zelbo::Verify {

// Decode reads these seven fields by position, so a change to the order or number here needs the
// same change there. The distance keeps four decimals.
std::string SimResult::Encode() const {
    char line[160];
    std::snprintf(line, sizeof line, "%d %d %d %d %d %.4f %d", outcome, outcomeFrame, kills, airFrom,
                  landFrame, closest, frames);
    return line;
}

SimResult SimResult::Decode(const std::string& line) {
    SimResult r;
    std::istringstream in(line);
    in >> r.outcome >> r.outcomeFrame >> r.kills >> r.airFrom >> r.landFrame >> r.closest >> r.frames;
    return r;
}

namespace {

// Frames the hero stands after landing before a play stops: the landing has settled.
constexpr int kSettle = 6;

// Writes into the caller's SimResult through a reference, so that result must outlive the Watch.
// The first end signal fixes the outcome.
struct Watch {
    SimResult& r;
    int observer;
    explicit Watch(SimResult& result) : r(result) {
        observer = Engine::SignalHub::AddObserver([this](const Engine::TypeInfo& type, const void*) {
            const std::string_view name = type.name;
            if (name == "GameSignals.KillSignal") ++r.kills;
            if (r.outcome == 0 && (name == "LevelCompleteSignal" || name == "LevelFailSignal")) {
                r.outcome = name == "LevelCompleteSignal" ? 1 : -1;
                r.outcomeFrame = Engine::Runtime::Current()->FramesRun();
            }
        });
    }
    ~Watch() { Engine::SignalHub::RemoveObserver(observer); }
};

// Returns 1e9 when no living enemy is left, so the minimum kept by the caller stays as it was.
float ClosestEnemy(const Engine::World& world, const Engine::Vec3& hero) {
    float best = 1e9f;
    for (const Zelbo::Killable* k : world.FindComponents<Zelbo::Killable>())
        if (!k->IsAlly() && !k->IsDead()) best = std::min(best, glm::length(k->Object()->Position() - hero));
    return best;
}

}  // namespace

SimResult Simulate(const SimSetup& setup, const std::string& level,
                   const std::vector<Engine::InputEvent>& events, int limit, bool stopWhenStanding) {
    std::error_code ec;
    std::filesystem::remove_all(setup.dataDir, ec);
    std::filesystem::create_directories(setup.dataDir, ec);
    SimResult r;
    Watch watch(r);
    Engine::RuntimeOptions ro;
    ro.assets = setup.assets;
    ro.dataDir = setup.dataDir;
    ro.seed = setup.seed;
    Engine::Runtime runtime(ro);
    Engine::ScriptedInput input(events);
    // A level that does not start is reported as failed, with no frames played.
    if (!runtime.Start(level)) {
        r.outcome = -1;
        return r;
    }
    int last = 0;
    for (const Engine::InputEvent& e : events) last = std::max(last, e.frame);
    int stood = 0;
    for (int frame = 0; frame <= last + limit && r.outcome == 0; ++frame) {
        runtime.Frame(1.0 / 60.0, &input);
        r.frames = frame + 1;
        // Nothing is measured until the script is over, so flights between earlier gestures do not
        // show in airFrom or landFrame.
        if (frame <= last) continue;
        auto* state = runtime.GetWorld().FindComponent<Zelbo::PlayerStateController>();
        if (!state) continue;
        const Engine::Vec3 hero = state->Object()->Position();
        r.closest = std::min(r.closest, ClosestEnemy(runtime.GetWorld(), hero));
        const bool grounded = state->State() == PlayerState::Grounded;
        if (!grounded && r.airFrom < 0) r.airFrom = frame;
        // A release that did not leave the ground counts as standing at once.
        const bool left = r.airFrom >= 0 || frame > last + 30;
        if (grounded && left && r.landFrame < 0) r.landFrame = frame;
        // Leaving the ground again cancels the landing and restarts the count of standing frames,
        // while airFrom keeps the first takeoff. A landing at frame 50 that holds ends the play
        // after frame 55, the sixth standing frame.
        if (!grounded) r.landFrame = -1;
        stood = grounded && r.landFrame >= 0 ? stood + 1 : 0;
        if (stopWhenStanding && stood >= kSettle) break;
    }
    runtime.Shutdown();
    return r;
}

}  // namespace Zelbo::Verify
