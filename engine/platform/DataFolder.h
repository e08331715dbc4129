#pragma once
// The persistent data folder of the installation (preferences, save file, analytics records).
#include <filesystem>
#include <functional>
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

    /// Called after a write to the folder: makes the writes so far last beyond this process or page, then
    /// calls `kept`. On the desktop an atomic write is already on the disk, so `kept` runs at once; the
    /// browser build installs a persister that copies the folder into the browser's storage first.
    static void Persist(std::function<void()> kept = {});
    using Persister = std::function<void(std::function<void()> kept)>;
    /// Replaces how Persist keeps the writes (empty: as written).
    static void SetPersister(Persister persister);
};

}  // namespace Engine
