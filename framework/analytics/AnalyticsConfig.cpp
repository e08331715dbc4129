#include "framework/analytics/AnalyticsConfig.h"

#include <nlohmann/json.hpp>

#include "engine/platform/ApplicationInfo.h"
#include "engine/platform/FileIO.h"

namespace Norvane::Framework::Analytics {
using nlohmann::json;

namespace {
struct Reader {
    const json& object;
    std::string source;
    std::string where;

    [[noreturn]] void Fail(const std::string& field, const std::string& problem) const {
        throw AnalyticsConfigError(source + ": " + where + "field \"" + field + "\" " + problem);
    }
    const json* Find(const char* field) const {
        const auto it = object.find(field);
        return it == object.end() ? nullptr : &*it;
    }
    void Bool(const char* field, bool& out) const {
        if (const json* v = Find(field)) {
            if (!v->is_boolean()) Fail(field, "must be true or false");
            out = v->get<bool>();
        }
    }
    void Int(const char* field, int& out) const {
        if (const json* v = Find(field)) {
            if (!v->is_number_integer()) Fail(field, "must be an integer");
            out = v->get<int>();
        }
    }
    void String(const char* field, std::string& out) const {
        if (const json* v = Find(field)) {
            if (!v->is_string()) Fail(field, "must be a string");
            out = v->get<std::string>();
        }
    }
};

EnabledAnalytics ReadService(const json& v, const Reader& r, size_t index) {
    static const std::pair<const char*, EnabledAnalytics> names[] = {
        {"EngineAnalytics", EnabledAnalytics::EngineAnalytics},
        {"FacebookAnalytics", EnabledAnalytics::FacebookAnalytics},
        {"GameAnalytics", EnabledAnalytics::GameAnalytics},
        {"AppsFlyer", EnabledAnalytics::AppsFlyer}};
    const std::string field = "enabledAnalytics[" + std::to_string(index) + "]";
    if (v.is_number_integer()) return static_cast<EnabledAnalytics>(v.get<int32_t>());
    if (!v.is_string()) r.Fail(field, "must be a service name or number");
    for (const auto& [name, value] : names)
        if (v.get<std::string>() == name) return value;
    r.Fail(field, "names no known service: " + v.get<std::string>());
}
}  // namespace

std::string AppsFlyerConfig::AppId() const { return Engine::ApplicationInfo::Identifier(); }

AnalyticsConfig AnalyticsConfig::FromJson(const json& object, const std::string& source) {
    if (!object.is_object()) throw AnalyticsConfigError(source + ": the analytics configuration must be a JSON object");
    AnalyticsConfig config;
    const Reader r{object, source, ""};
    r.Bool("_enableLog", config._enableLog);
    r.Int("_maxPendingEvents", config._maxPendingEvents);
    if (config._maxPendingEvents < 0) r.Fail("_maxPendingEvents", "must not be negative");
    if (const json* list = r.Find("enabledAnalytics")) {
        if (!list->is_array()) r.Fail("enabledAnalytics", "must be a list");
        config.enabledAnalytics.clear();
        for (size_t i = 0; i < list->size(); ++i) config.enabledAnalytics.push_back(ReadService((*list)[i], r, i));
    }
    if (const json* af = r.Find("_appsFlyerConfig")) {
        if (!af->is_object()) r.Fail("_appsFlyerConfig", "must be an object");
        const Reader a{*af, source, "_appsFlyerConfig: "};
        a.String("_iosAppId", config._appsFlyerConfig._iosAppId);
        a.String("_devKey", config._appsFlyerConfig._devKey);
        a.Bool("_isDebug", config._appsFlyerConfig._isDebug);
        a.String("_currencyCode", config._appsFlyerConfig._currencyCode);
    }
    return config;
}

AnalyticsConfig AnalyticsConfig::LoadFile(const std::filesystem::path& file) {
    const auto text = Engine::ReadWholeFile(file);
    if (!text) throw AnalyticsConfigError(file.string() + ": cannot be read");
    const json parsed = json::parse(*text, nullptr, false);
    if (parsed.is_discarded()) throw AnalyticsConfigError(file.string() + ": not valid JSON");
    return FromJson(parsed, file.string());
}

AnalyticsConfig AnalyticsConfig::LoadResource(const std::filesystem::path& assetsFolder) {
    return LoadFile(assetsFolder / (std::string(ResourcePath) + ".json"));
}

}  // namespace Norvane::Framework::Analytics
