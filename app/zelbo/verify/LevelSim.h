#pragma once
// One deterministic headless play of a level under a gesture plan, in this process: what the verifier
// learns from a try. The engine keeps one runtime per process, so parallel tries run in worker processes.
#include <filesystem>
#include <string>

#include "GesturePlan.h"

namespace Zelbo::Verify {

struct SimResult {
    int outcome = 0;        // 1 won, -1 failed, 0 still running when the play stopped
    int outcomeFrame = -1;  // the frame of the win or the fail
    int kills = 0;
    int airFrom = -1;      // first airborne frame after the plan's last release (-1: none)
    int landFrame = -1;    // first frame back on the ground after that (-1: did not land)
    float closest = 1e9f;  // closest approach of the hero to a living enemy after the last release
    int frames = 0;        // frames simulated

    std::string Encode() const;
    static SimResult Decode(const std::string& line);
};

struct SimSetup {
    std::filesystem::path assets;
    std::filesystem::path dataDir;  // wiped before every play, so each starts as a fresh install
    uint64_t seed = 3;
};

/// Plays `level` under the input `events` until it ends or `limit` frames after the last event have
/// passed; with `stopWhenStanding`, also once the hero has landed after the last event and stood a moment.
SimResult Simulate(const SimSetup& setup, const std::string& level,
                   const std::vector<Engine::InputEvent>& events, int limit, bool stopWhenStanding);

}  // namespace Zelbo::Verify
