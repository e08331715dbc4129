#pragma once
// The persistent data folder of the installation (preferences, save file, analytics records).
#include <filesystem>
#include <string>
#include <vector>

namespace Engine {

class DataFolder {
public:
    /// The folder in use; set once at start-up by the runner (--data-dir), created on demand.
    static const std::filesystem::path& Path();
    static void SetPath(const std::filesystem::path& path);
    /// $XDG_DATA_HOME/zelbo, else ~/.local/share/zelbo.
    static std::filesystem::path Default();

    /// Records that some of the player's data is not being kept (a store cannot be written, or an
    /// unreadable file could not be set aside); the runner reports it when the run ends. Logged as a
    /// warning once per distinct text.
    static void ReportNotKept(const std::string& what);
    static const std::vector<std::string>& NotKept();
    /// Forgets the reports (a new run starts).
    static void ClearNotKept();
};

}  // namespace Engine
