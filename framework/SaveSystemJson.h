#pragma once
// The JSON save file: one object of key -> JSON text in the data folder, read once and written whole
// (atomically) on every change.
#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "framework/ISaveSystem.h"

namespace Norvane::Framework {

/// The store start-up creates over "SaveData". A file that cannot be read or parsed is set aside
/// (NAME.corrupt, NAME.corrupt.2, ...) and the store starts empty; one that cannot be set aside either is
/// never written over. A write that fails keeps the change in memory; both are reported through
/// DataFolder::ReportNotKept. Main thread only.
class SaveSystemJson : public ISaveSystem {
public:
    explicit SaveSystemJson(std::string dataFile = "SaveData", bool limitSaveCalls = false,
                            float limitSaveCallInterval = 1.0f);

    /// The in-memory content: key -> JSON text of the value.
    const std::map<std::string, std::string>& Dictionary() const { return dictionary_; }
    std::filesystem::path FilePath() const;

    bool HasKey(const std::string& key) const override;
    void RemoveKey(const std::string& key, SavedCallback savedToFileCallback = {}, bool forced = false) override;
    void RemoveKeys(const std::vector<std::string>& keys) override;
    void RemoveAllData() override;
    /// Writes the file unless limiting skips this call; the callback runs only after a write.
    void SaveData(SavedCallback savedToFileCallback = {}, bool forced = false) override;

    /// Replaces the real-time clock (seconds since process start) that limiting reads; for tests.
    void SetRealtimeClock(std::function<double()> clock) { realtime_ = std::move(clock); }
    /// Seconds since process start on the real (unscaled) clock.
    static double RealtimeSinceStartup();

protected:
    std::optional<std::string> RawValue(const std::string& key) const override;
    void SetRawValue(const std::string& key, std::string text, SavedCallback savedToFileCallback,
                     bool forced) override;

private:
    std::map<std::string, std::string> Load();
    bool SetAside(const std::filesystem::path& path, const std::string& problem);

    std::string dataFile_;
    bool limitSaveCalls_;
    float limitSaveCallInterval_;
    double lastSave_ = 0.0;
    std::function<double()> realtime_ = &RealtimeSinceStartup;
    std::map<std::string, std::string> dictionary_;
    bool writable_ = true;
};

}  // namespace Norvane::Framework
