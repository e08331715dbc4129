#pragma once
// The persistent key-value store of ints, floats and strings, kept as one JSON file in the data folder.
#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <variant>

namespace Engine {

class BackgroundFileWriter;

class PreferenceStore {
public:
    using Value = std::variant<int, float, std::string>;

    /// Opens the store kept in `file`. A file that cannot be read whole is set aside (NAME.corrupt, ...)
    /// with a warning and the store keeps its readable entries; a file that can be neither read nor set
    /// aside is never written over (changes stay in memory, reported through DataFolder::ReportNotKept).
    explicit PreferenceStore(std::filesystem::path file);
    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    /// The store the running game uses (set by the runner; tests may install their own).
    static PreferenceStore& Current();
    static void SetCurrent(PreferenceStore* store);

    bool HasKey(const std::string& key) const;
    int GetInt(const std::string& key, int fallback = 0) const;
    float GetFloat(const std::string& key, float fallback = 0.0f) const;
    std::string GetString(const std::string& key, const std::string& fallback = "") const;
    void SetInt(const std::string& key, int value);
    /// Throws std::invalid_argument for an infinite or NaN value.
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);
    void DeleteKey(const std::string& key);
    void DeleteAll();

    /// Writes the file when something changed since the last write and returns once it is on disk (the
    /// engine calls it when the game pauses or quits: the system may end the process after either).
    void Flush();
    /// Hands the changed store to its own writer thread and returns at once (the engine calls it every
    /// frame): writing the file and syncing it to disk never holds up a frame.
    void FlushInBackground();
    nlohmann::json ToJson() const;
    const std::filesystem::path& File() const { return file_; }

private:
    void Set(const std::string& key, Value value);
    bool ReadEntry(const std::string& section, const std::string& key, const nlohmann::json& v);
    void SetAside(const std::string& problem);
    void ReportWrites();

    std::filesystem::path file_;
    std::map<std::string, Value> values_;
    bool dirty_ = false;
    bool writable_ = true;
    std::unique_ptr<BackgroundFileWriter> writer_;
};

}  // namespace Engine
