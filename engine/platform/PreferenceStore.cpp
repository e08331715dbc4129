#include "engine/platform/PreferenceStore.h"

#include "engine/platform/DataFolder.h"
#include "engine/platform/FileIO.h"

namespace Engine {
namespace {
PreferenceStore* g_current = nullptr;
}

PreferenceStore::PreferenceStore(std::filesystem::path file) : file_(std::move(file)) {
    const auto text = ReadWholeFile(file_);
    if (!text) return;
    try {
        const auto doc = nlohmann::json::parse(*text);
        if (!doc.is_object()) throw std::runtime_error("not a JSON object");
        for (const auto& [section, entries] : doc.items()) {
            if (!entries.is_object()) throw std::runtime_error("section \"" + section + "\" is not an object");
            for (const auto& [key, v] : entries.items()) {
                if (section == "int" && v.is_number_integer()) values_[key] = v.get<int>();
                else if (section == "float" && v.is_number()) values_[key] = v.get<float>();
                else if (section == "string" && v.is_string()) values_[key] = v.get<std::string>();
                else throw std::runtime_error("bad value for \"" + key + "\" in \"" + section + "\"");
            }
        }
    } catch (const std::exception& e) {
        values_.clear();
        KeepCorruptFile(file_, e.what());
    }
}

PreferenceStore::~PreferenceStore() {
    Flush();
    if (g_current == this) g_current = nullptr;
}

PreferenceStore& PreferenceStore::Current() {
    if (!g_current) {
        static PreferenceStore fallback(DataFolder::Path() / "prefs.json");
        g_current = &fallback;
    }
    return *g_current;
}

void PreferenceStore::SetCurrent(PreferenceStore* store) { g_current = store; }

bool PreferenceStore::HasKey(const std::string& key) const { return values_.count(key) != 0; }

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
    if (it != values_.end() && it->second == value) return;
    values_[key] = std::move(value);
    dirty_ = true;
}

void PreferenceStore::SetInt(const std::string& key, int value) { Set(key, value); }
void PreferenceStore::SetFloat(const std::string& key, float value) { Set(key, value); }
void PreferenceStore::SetString(const std::string& key, const std::string& value) { Set(key, value); }

void PreferenceStore::DeleteKey(const std::string& key) {
    if (values_.erase(key)) dirty_ = true;
}

void PreferenceStore::DeleteAll() {
    if (!values_.empty()) dirty_ = true;
    values_.clear();
}

nlohmann::json PreferenceStore::ToJson() const {
    nlohmann::json doc = {{"int", nlohmann::json::object()},
                          {"float", nlohmann::json::object()},
                          {"string", nlohmann::json::object()}};
    for (const auto& [key, v] : values_) {
        std::visit(
            [&](const auto& x) {
                using T = std::decay_t<decltype(x)>;
                if constexpr (std::is_same_v<T, int>) doc["int"][key] = x;
                else if constexpr (std::is_same_v<T, float>) doc["float"][key] = x;
                else doc["string"][key] = x;
            },
            v);
    }
    return doc;
}

void PreferenceStore::Flush() {
    if (!dirty_) return;
    if (WriteFileAtomically(file_, ToJson().dump(2))) dirty_ = false;
}

}  // namespace Engine
