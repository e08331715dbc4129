// The level verifier's search: the search time of each dash level named (default: the first three),
// with one worker process per core beside the same search with one worker as the baseline, and the
// simulated seconds of play per real second. The last line sums it up.
#include <cstdio>
#include <string>
#include <vector>

#include "app/zelbo/verify/LevelVerifier.h"
#include "app/zelbo/verify/WorkerPool.h"
#include "engine/core/Log.h"

int main(int argc, char** argv) {
    Engine::Log::SetConsoleLevel(Engine::LogLevel::Warning);
    std::vector<std::string> levels(argv + 1, argv + argc);
    if (levels.empty()) levels = {"1", "2", "3"};
    Zelbo::Verify::VerifyOptions o;
    o.assets = ZELBO_SOURCE_ASSETS;
    o.write = false;
    o.progress = false;
    const int workers = Zelbo::Verify::DefaultWorkers();
    double oneSeconds = 0, manySeconds = 0, played = 0;
    int won = 0;
    std::printf("Verifier search per level, 1 worker and %d workers:\n", workers);
    for (const std::string& level : levels) {
        o.workers = 1;
        const auto one = Zelbo::Verify::SearchLevel(o, level);
        o.workers = workers;
        const auto many = Zelbo::Verify::SearchLevel(o, level);
        oneSeconds += one.seconds;
        manySeconds += many.seconds;
        played += many.playedSeconds;
        won += many.won;
        std::printf("  level %-4s %5d tries  %6.2f s with 1 worker  %6.2f s with %d (x%.1f)  %s\n",
                    level.c_str(), many.tries, one.seconds, many.seconds, workers,
                    many.seconds > 0 ? one.seconds / many.seconds : 0, many.won ? "won" : "NOT WON");
    }
    std::printf(
        "verify: %d/%zu levels won, %.2f s search per level with %d workers (x%.1f of 1 worker), %.0f "
        "simulated s per real s\n",
        won, levels.size(), manySeconds / static_cast<double>(levels.size()), workers,
        manySeconds > 0 ? oneSeconds / manySeconds : 0, manySeconds > 0 ? played / manySeconds : 0);
    return won == static_cast<int>(levels.size()) ? 0 : 1;
}
