#include "engine/platform/DataFolder.h"

#include <cstdlib>
#include <system_error>

namespace Engine {
namespace {
std::filesystem::path& Current() {
    static std::filesystem::path path = DataFolder::Default();
    return path;
}
}  // namespace

std::filesystem::path DataFolder::Default() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "zelbo";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "zelbo";
    return std::filesystem::current_path() / "zelbo-data";
}

const std::filesystem::path& DataFolder::Path() {
    std::error_code ec;
    std::filesystem::create_directories(Current(), ec);
    return Current();
}

void DataFolder::SetPath(const std::filesystem::path& path) { Current() = path; }

}  // namespace Engine
