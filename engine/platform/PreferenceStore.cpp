/*
 * Loads a JSON file into one in-memory map, answers reads and changes from that map, and hands the
 * whole map as text to a background writer when something changed. Two flags steer the writing:
 * dirty_ marks a change not yet handed over, and writable_ turns false for the rest of the store's
 * life once a damaged file could not be set aside. No lock guards the map or the flags, so one
 * thread has to make the calls; the writer's results are collected on that thread too.
 */
#include "engine/platform/PreferenceStore.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/core/JsonParse.h"
#include "engine/core/Log.h"
#include "engine/platform/BackgroundFileWriter.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/FileIO.h"

namespace Engine {
namespace {
PreferenceStore* g_current = nullptr;
}

PreferenceStore::PreferenceStore(std::filesystem::path file)
    : file_(std::move(file)), writer_(std::make_unique<BackgroundFileWriter>(file_)) {
    std::string error;
    const auto text = ReadWholeFile(file_, &error);
    if (!text) {
        // A missing file is a normal first start and leaves the store empty. symlink_status does
        // not follow links, so a dangling link counts as existing and is set aside.
        if (std::filesystem::exists(std::filesystem::symlink_status(file_))) SetAside(error);
        return;
    }
    // One unreadable entry costs only that entry: the others are kept, and the file as it was is set
    // aside before the readable part is written back.
    std::string problem;
    try {
        const auto doc = ParseJson(*text);
        if (!doc.is_object()) throw JsonError("not a JSON object");
        for (const auto& [section, entries] : doc.items()) {
            if (!entries.is_object()) {
                problem = "section \"" + section + "\" is not an object";
                continue;
            }
            for (const auto& [key, v] : entries.items()) {
                if (!ReadEntry(section, key, v))
                    problem = "bad value for \"" + key + "\" in \"" + section + "\"";
            }
        }
    } catch (const JsonError& e) {
        // Here the document as a whole is given up, not a single entry, so the store starts empty.
        values_.clear();
        problem = e.what();
    }
    if (problem.empty()) return;
    SetAside(problem);
    // Schedules the readable rest for the next flush. SetAside may just have cleared writable_,
    // and then nothing is scheduled.
    dirty_ = writable_;
}

// Returns false for an unknown section, a value of the wrong type or one out of range, and then
// leaves the map untouched.
bool PreferenceStore::ReadEntry(const std::string& section, const std::string& key, const nlohmann::json& v) {
    if (section == "int" && v.is_number_integer()) {
        // The range is tested in 64 bits before narrowing: 4294967297 read straight as a 32-bit
        // int would wrap to 1 and pass for a valid entry.
        const bool fits = v.is_number_unsigned()
                              ? v.get<uint64_t>() <= uint64_t(std::numeric_limits<int>::max())
                              : v.get<int64_t>() >= std::numeric_limits<int>::min() &&
                                    v.get<int64_t>() <= std::numeric_limits<int>::max();
        if (fits) values_[key] = v.get<int>();
        return fits;
    }
    if (section == "float" && v.is_number()) {
        const double d = v.get<double>();
        // Tested after narrowing, because 1e300 is finite as a double but not as a float.
        const bool fits = std::isfinite(static_cast<float>(d));
        if (fits) values_[key] = static_cast<float>(d);
        return fits;
    }
    if (section == "string" && v.is_string()) {
        values_[key] = v.get<std::string>();
        return true;
    }
    return false;
}

void PreferenceStore::SetAside(const std::string& problem) {
    if (KeepCorruptFile(file_, problem)) return;
    // The damaged file is still in place, and a write would replace the only copy of its data.
    writable_ = false;
    DataFolder::ReportNotKept(file_.string() + " could not be read nor set aside; changes stay in memory");
}

PreferenceStore::~PreferenceStore() {
    Flush();
    // Keeps Current() from handing out a destroyed store; the next call goes to the fallback.
    if (g_current == this) g_current = nullptr;
}

PreferenceStore& PreferenceStore::Current() {
    if (!g_current) {
        // Opened on the first call that finds no store installed, then kept until the process
        // exits. An installed store is not owned here and must outlive its use.
        static PreferenceStore fallback(DataFolder::Path() / "prefs.json");
        g_current = &fallback;
    }
    return *g_current;
}

void PreferenceStore::SetCurrent(PreferenceStore* store) {
    g_current = store;
}

bool PreferenceStore::HasKey(const std::string& key) const {
    return values_.count(key) != 0;
}

// A key held with another type gives the fallback, without conversion: after SetFloat("x", 2),
// GetInt("x", 7) returns 7.
int PreferenceStore::GetInt(const std::string& key, int fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (auto* v = std::get_if<int>(&it->second)) return *v;
    return fallback;
}

float PreferenceStore::GetFloat(const std::string& key, float fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (auto* v = std::get_if<float>(&it->second)) return *v;
    return fallback;
}

std::string PreferenceStore::GetString(const std::string& key, const std::string& fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (auto* v = std::get_if<std::string>(&it->second)) return *v;
    return fallback;
}

void PreferenceStore::Set(const std::string& key, Value value) {
    auto it = values_.find(key);
    // Setting an equal value again causes no write. The variant comparison includes the type, so
    // float 1 over int 1 is a change and moves the key to another section.
    if (it != values_.end() && it->second == value) return;
    values_[key] = std::move(value);
    dirty_ = true;
}

void PreferenceStore::SetInt(const std::string& key, int value) {
    Set(key, value);
}
void PreferenceStore::SetFloat(const std::string& key, float value) {
    // JSON has no infinity or NaN: such a value could not be read back.
    if (!std::isfinite(value))
        throw std::invalid_argument("PreferenceStore: \"" + key + "\": a float must be finite");
    Set(key, value);
}
void PreferenceStore::SetString(const std::string& key, const std::string& value) {
    Set(key, value);
}

void PreferenceStore::DeleteKey(const std::string& key) {
    if (values_.erase(key)) dirty_ = true;
}

void PreferenceStore::DeleteAll() {
    if (!values_.empty()) dirty_ = true;
    values_.clear();
}

nlohmann::json PreferenceStore::ToJson() const {
    // The section names must match those ReadEntry accepts. All three are present even when empty.
    nlohmann::json doc = {{"int", nlohmann::json::object()},
                          {"float", nlohmann::json::object()},
                          {"string", nlohmann::json::object()}};
    for (const auto& entry : values_) {
        const std::string& key = entry.first;  // a named variable: lambdas cannot capture bindings in C++20
        std::visit(
            [&](const auto& x) {
                using T = std::decay_t<decltype(x)>;
                if constexpr (std::is_same_v<T, int>)
                    doc["int"][key] = x;
                else if constexpr (std::is_same_v<T, float>)
                    doc["float"][key] = x;
                else
                    doc["string"][key] = x;
            },
            entry.second);
    }
    return doc;
}

void PreferenceStore::Flush() {
    // The order matters: hand over, wait, then report. The report inside FlushInBackground may
    // come too early for the write just started, so a second one follows the wait.
    FlushInBackground();
    writer_->Wait();
    ReportWrites();
}

void PreferenceStore::FlushInBackground() {
    if (dirty_ && writable_) {
        dirty_ = false;  // a failed write is tried again with the next change, not every frame
        // The text is built on the calling thread, so the writer needs no access to values_ and
        // later changes do not alter this write.
        writer_->Write(ToJson().dump(2));
    }
    ReportWrites();
}

// What the writer finished since the last look, told on this thread.
void PreferenceStore::ReportWrites() {
    const BackgroundFileWriter::Outcome outcome = writer_->Take();
    for (const std::string& error : outcome.errors) {
        Log::Warning(error);
        DataFolder::ReportNotKept(file_.string() + " cannot be written");
    }
    if (outcome.written) DataFolder::Persist();
}

}  // namespace Engine
