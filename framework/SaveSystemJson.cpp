#include "framework/SaveSystemJson.h"

#include <chrono>
#include <fstream>

#include "engine/core/JsonParse.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/FileIO.h"

namespace Norvane::Framework {
namespace fs = std::filesystem;

namespace {
const auto kProcessStart = std::chrono::steady_clock::now();

bool IsBlank(const std::string& s) { return s.find_first_not_of(" \t\r\n") == std::string::npos; }

void CreateEmptyFile(const fs::path& path) { std::ofstream create(path, std::ios::binary | std::ios::app); }

// A write cut short by a crash leaves its temporary file (NAME.tmpPID) behind; the store never reads
// it, so it is removed when the store opens.
void RemoveLeftoverTemporaries(const fs::path& path) {
    const std::string prefix = path.filename().string() + ".tmp";
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(path.parent_path(), ec)) {
        const std::string name = entry.path().filename().string();
        if (name.size() > prefix.size() && name.compare(0, prefix.size(), prefix) == 0 &&
            name.find_first_not_of("0123456789", prefix.size()) == std::string::npos) {
            fs::remove(entry.path(), ec);
        }
    }
}
}  // namespace

double SaveSystemJson::RealtimeSinceStartup() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - kProcessStart).count();
}

SaveSystemJson::SaveSystemJson(std::string dataFile, bool limitSaveCalls, float limitSaveCallInterval)
    : dataFile_(std::move(dataFile)), limitSaveCalls_(limitSaveCalls), limitSaveCallInterval_(limitSaveCallInterval) {
    dictionary_ = Load();
}

fs::path SaveSystemJson::FilePath() const { return Engine::DataFolder::Path() / dataFile_; }

std::map<std::string, std::string> SaveSystemJson::Load() {
    const fs::path path = FilePath();
    std::error_code ec;
    RemoveLeftoverTemporaries(path);
    if (!fs::exists(fs::symlink_status(path, ec))) CreateEmptyFile(path);
    std::string error;
    const std::optional<std::string> content = Engine::ReadWholeFile(path, &error);
    if (!content) {
        // Missing (a folder that cannot be written): an empty store. Unreadable: set aside, or left alone.
        if (fs::exists(fs::symlink_status(path, ec))) SetAside(path, error);
        return {};
    }
    if (IsBlank(*content)) return {};

    std::map<std::string, std::string> map;
    std::string problem;
    try {
        const nlohmann::json parsed = Engine::ParseJson(*content);
        if (!parsed.is_object()) throw Engine::JsonError("not a JSON object");
        for (const auto& [key, value] : parsed.items()) {
            if (value.is_string()) {
                map[key] = value.get<std::string>();
            } else if (value.is_number() || value.is_boolean()) {
                map[key] = value.dump();
            } else {
                problem = "member \"" + key + "\" is not a string";
                break;
            }
        }
    } catch (const Engine::JsonError& e) {
        problem = e.what();
    }
    if (problem.empty()) return map;
    // Keep what could not be read instead of losing it with the next write.
    if (SetAside(path, problem)) CreateEmptyFile(path);
    return {};
}

bool SaveSystemJson::SetAside(const fs::path& path, const std::string& problem) {
    if (Engine::KeepCorruptFile(path, problem)) return true;
    writable_ = false;
    Engine::DataFolder::ReportNotKept(path.string() +
                                      " could not be read nor set aside; changes stay in memory");
    return false;
}

bool SaveSystemJson::HasKey(const std::string& key) const {
    ValidateKey(key);
    return dictionary_.count(key) != 0;
}

std::optional<std::string> SaveSystemJson::RawValue(const std::string& key) const {
    const auto it = dictionary_.find(key);
    if (it == dictionary_.end()) return std::nullopt;
    return it->second;
}

void SaveSystemJson::SetRawValue(const std::string& key, std::string text, SavedCallback savedToFileCallback,
                                 bool forced) {
    dictionary_[key] = std::move(text);
    SaveData(std::move(savedToFileCallback), forced);
}

void SaveSystemJson::RemoveKey(const std::string& key, SavedCallback savedToFileCallback, bool forced) {
    ValidateKey(key);
    if (dictionary_.erase(key) == 0) return;
    SaveData(std::move(savedToFileCallback), forced);
}

void SaveSystemJson::RemoveKeys(const std::vector<std::string>& keys) {
    bool removed = false;
    for (const std::string& key : keys) {
        ValidateKey(key);
        removed = dictionary_.erase(key) != 0 || removed;
    }
    if (removed) SaveData({}, true);
}

void SaveSystemJson::RemoveAllData() {
    dictionary_.clear();
    SaveData({}, false);
}

void SaveSystemJson::SaveData(SavedCallback savedToFileCallback, bool forced) {
    if (limitSaveCalls_ && !forced && realtime_() < lastSave_ + limitSaveCallInterval_) return;
    if (!writable_) return;  // reported when the file was found unreadable
    const fs::path path = FilePath();
    const std::string content = nlohmann::json(dictionary_).dump();
    if (!Engine::WriteFileAtomically(path, content)) {
        // The change stays in memory and reaches the file with the next write that succeeds.
        Engine::DataFolder::ReportNotKept(path.string() + " cannot be written");
        return;
    }
    // Saved once the write is kept (at once on the desktop; after the copy into the browser's storage there).
    Engine::DataFolder::Persist(std::move(savedToFileCallback));
    if (limitSaveCalls_) lastSave_ = realtime_();
}

}  // namespace Norvane::Framework
