#pragma once
// The persistent data folder of the installation (preferences, save file, analytics records).
#include <filesystem>

namespace Engine {

class DataFolder {
public:
    /// The folder in use; set once at start-up by the runner (--data-dir), created on demand.
    static const std::filesystem::path& Path();
    static void SetPath(const std::filesystem::path& path);
    /// $XDG_DATA_HOME/zelbo, else ~/.local/share/zelbo.
    static std::filesystem::path Default();
};

}  // namespace Engine
