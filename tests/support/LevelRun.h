#pragma once
// Plays a level through the zelbo binary headless and reads its report: the shared steps of the tests
// that replay committed scripts and random gestures on the shipped levels.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace LevelRun {

struct Options {
    int frames = 600;
    unsigned seed = 3;
    std::vector<std::string> traces;  // objects followed with --trace
};

/// The run's report; a failed run adds a test failure with its error output and returns an empty object.
nlohmann::json Play(const std::string& scene, const std::string& script, const Options& options);
/// Writes `events` to a script file first.
nlohmann::json PlayEvents(const std::string& scene, const nlohmann::json& events, const Options& options);

/// The numbered levels of a build list (assets/build.json), in build order.
std::vector<std::string> NumberedLevels(const std::string& assets);
/// The last frame that an event of the script names.
int LastFrame(const nlohmann::json& events);

/// Every fire of the signal class `name`.
std::vector<nlohmann::json> Fired(const nlohmann::json& report, const std::string& name);

/// The report's signals cut at every LevelLoadSignal: one list per level load (the first holds what came
/// before the first load).
std::vector<std::vector<nlohmann::json>> ByLevelLoad(const nlohmann::json& report);

/// The stored coin balance at the end of the run (0 when none is stored).
int Coins(const nlohmann::json& report);

/// Log lines of level "error": exceptions the engine caught, broken references, failed loads.
std::vector<std::string> Errors(const nlohmann::json& report);

}  // namespace LevelRun
