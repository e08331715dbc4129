/*
 * Keeps the folder's path, the reports of data not kept and the optional persister in
 * function-local statics shared by the whole process. Asking for the path creates the folder if
 * needed; a failure joins the reports, and the path is still returned.
 */
#include "engine/platform/DataFolder.h"

#include <algorithm>
#include <cstdlib>
#include <system_error>

#include "engine/core/Log.h"

namespace Engine {
namespace {
std::filesystem::path& Current() {
    static std::filesystem::path path = DataFolder::Default();
    return path;
}
std::vector<std::string>& Reports() {
    static std::vector<std::string> reports;
    return reports;
}
DataFolder::Persister& CurrentPersister() {
    static DataFolder::Persister persister;
    return persister;
}
}  // namespace

std::filesystem::path DataFolder::Default() {
    // A variable set to an empty string counts as unset and falls through to the next choice.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "zelbo";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "zelbo";
    return std::filesystem::current_path() / "zelbo-data";
}

const std::filesystem::path& DataFolder::Path() {
    std::error_code ec;
    std::filesystem::create_directories(Current(), ec);
    if (ec) ReportNotKept("the data folder " + Current().string() + " cannot be created: " + ec.message());
    return Current();
}

void DataFolder::ReportNotKept(const std::string& what) {
    auto& reports = Reports();
    // Path may fail again on each call, so a text already listed is neither stored nor logged
    // twice.
    if (std::find(reports.begin(), reports.end(), what) != reports.end()) return;
    reports.push_back(what);
    Log::Warning("The player's data is not kept: " + what);
}

const std::vector<std::string>& DataFolder::NotKept() {
    return Reports();
}

void DataFolder::ClearNotKept() {
    Reports().clear();
}

void DataFolder::Persist(std::function<void()> kept) {
    // An installed persister receives the callback and decides when it runs; without one it runs
    // before this returns.
    if (CurrentPersister()) {
        CurrentPersister()(std::move(kept));
        return;
    }
    if (kept) kept();
}

void DataFolder::SetPersister(Persister persister) {
    CurrentPersister() = std::move(persister);
}

void DataFolder::SetPath(const std::filesystem::path& path) {
    Current() = path;
}

}  // namespace Engine
