/*
 * Recomputes two level settings from the build's scene list and patches them into the record's
 * JSON file. The record is read twice: once as a typed GameConfig, to validate it and compute the
 * values, and once as ordered JSON, to be edited and written. Failures derived from std::exception
 * come back in the result's message with ok still false.
 */
#include "game/TotalLevelsTool.h"

#include "engine/platform/FileIO.h"
#include "engine/scene/BuildList.h"
#include "engine/scene/Resources.h"
#include "game/GameConfig.h"

namespace Zelbo {

TotalLevelsResult UpdateTotalLevelsInFile(const std::filesystem::path& assets,
                                          const std::string& recordPath) {
    TotalLevelsResult result;
    try {
        // The root must be set first, since the record is then looked up by its resource path.
        Engine::Resources::SetRoot(assets);
        Engine::BuildList build;
        build.Load();
        // Loading the record checks every field before anything is written.
        const auto config = Engine::Resources::Load<GameConfig>(recordPath);
        // A copy is changed, so the loaded record itself stays as it was.
        GameSettings settings = config->gameSettings;
        settings.UpdateTotalLevels(build.Names());

        // Written back in the file's own key order, so that the change is one line in a diff.
        const auto file = Engine::Resources::FileOf(recordPath);
        // Absent file content is replaced by an empty object, so the parse still gets valid JSON.
        auto doc = nlohmann::ordered_json::parse(Engine::ReadWholeFile(file).value_or("{}"));
        if (!doc.contains("gameSettings")) doc["gameSettings"] = nlohmann::ordered_json::object();
        doc["gameSettings"]["totalLevels"] = settings.totalLevels;
        doc["gameSettings"]["loadLevelsAutomatically"] = settings.loadLevelsAutomatically;
        // The whole document is dumped again, with two-space indents and a closing newline; a
        // failed write returns before ok is set.
        if (!Engine::WriteFileAtomically(file, doc.dump(2) + "\n")) {
            result.message = Engine::Resources::DisplayName(file) + ": cannot be written";
            return result;
        }
        result.ok = true;
        // This check runs after the write and leaves ok true, so callers must look at warning
        // separately.
        if (const std::string problem = settings.RepeatFromProblem(); !problem.empty())
            result.warning = Engine::Resources::DisplayName(file) + ": " + problem;
        result.message = Engine::Resources::DisplayName(file) + ": totalLevels " +
                         std::to_string(settings.totalLevels) + ", loadLevelsAutomatically " +
                         (settings.loadLevelsAutomatically ? "true" : "false");
    } catch (const std::exception& e) {
        result.message = e.what();
    }
    return result;
}

}  // namespace Zelbo
