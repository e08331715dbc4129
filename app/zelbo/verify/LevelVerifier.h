#pragma once
// `zelbo verify`: proves dash levels winnable by a headless search over gestures, and checks that the
// committed scripts in assets/Solutions/ still end their levels as their names say.
#include <filesystem>
#include <string>
#include <vector>

#include "GesturePlan.h"

namespace Zelbo::Verify {

struct VerifyOptions {
    std::filesystem::path assets;
    int workers = 1;
    bool write = true;     ///< Write each found solution to assets/Solutions/LEVEL.json.
    bool progress = true;  ///< Show the search's progress on standard error.
};

struct LevelResult {
    std::string level;
    bool won = false;
    Plan plan;
    int tries = 0;
    double seconds = 0;        ///< wall-clock search time
    double playedSeconds = 0;  ///< frames simulated over all tries, at 60 per second
    double forgiveness = 0;    ///< share of the tried first gestures after which the solution still wins
    Plan failing;              ///< the first tried plan that failed the level, when one did
};

/// Searches gestures until `level` is won, or the search has nothing left to try.
LevelResult SearchLevel(const VerifyOptions& options, const std::string& level);

/// The per-level line: "7: won in 3 gestures, 1624 tries, 12.3 s, forgiveness 0.8%".
std::string ResultLine(const LevelResult& r);

/// `zelbo verify [LEVEL...]`: every numbered level of the build list when none is named. Writes the win as
/// LEVEL.json and the first try that failed the level, if any did, as LEVEL-fail.json. Exits non-zero,
/// naming them, when a level cannot be won.
int RunSearch(const VerifyOptions& options, std::vector<std::string> levels);

/// `zelbo verify --check [LEVEL...]`: each level has LEVEL.json that wins it, and a LEVEL-fail.json, when
/// there is one, fails it. Exits non-zero naming every level that does not hold.
int RunCheck(const VerifyOptions& options, std::vector<std::string> levels);

/// The numbered levels of the build list, in build order.
std::vector<std::string> NumberedLevels(const std::filesystem::path& assets);

}  // namespace Zelbo::Verify
