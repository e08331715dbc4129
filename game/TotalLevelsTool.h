#pragma once
// The configuration editor's "update total levels" button as a command-line step: derives totalLevels
// and loadLevelsAutomatically of a GameConfig record from the scene names of assets/build.json and
// writes them back into the record's file, leaving its other fields as they are.
#include <filesystem>
#include <string>

namespace Zelbo {

struct TotalLevelsResult {
    bool ok = false;
    /// What was written, or the error naming the file and the field.
    std::string message;
    /// A doubt about the result that does not stop the write (a repeat range outside the levels).
    std::string warning;
};

/// `recordPath` is a resource path such as "Config/GameConfig".
TotalLevelsResult UpdateTotalLevelsInFile(const std::filesystem::path& assets, const std::string& recordPath);

}  // namespace Zelbo
