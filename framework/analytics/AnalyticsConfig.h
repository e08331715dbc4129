#pragma once
// Which analytics services run, logging, the queue bound and the attribution service's settings.
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace Norvane::Framework::Analytics {

/// The analytics services a configuration can enable.
enum class EnabledAnalytics : int32_t { EngineAnalytics = 0, FacebookAnalytics = 1, GameAnalytics = 2, AppsFlyer = 3 };

/// The attribution service's settings; the developer key lives in the configuration file only.
class AppsFlyerConfig {
public:
    /// The application's package identifier.
    std::string AppId() const;
    const std::string& DevKey() const { return _devKey; }
    bool IsDebug() const { return _isDebug; }
    const std::string& CurrencyCode() const { return _currencyCode; }

    std::string _iosAppId = "your app id without id prefix";
    std::string _devKey;
    bool _isDebug = false;
    std::string _currencyCode = "USD";
};

/// A configuration error, naming the file and the field.
struct AnalyticsConfigError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The analytics configuration record ("Config/AnalyticsConfig").
class AnalyticsConfig {
public:
    static constexpr const char* ResourcePath = "Config/AnalyticsConfig";

    bool EnableLog() const { return _enableLog; }
    int MaxPendingEvents() const { return _maxPendingEvents; }
    const class AppsFlyerConfig& AppsFlyerConfig() const { return _appsFlyerConfig; }

    /// Reads the record's fields (all optional; absent ones keep their defaults). `source` names the
    /// file in errors.
    static AnalyticsConfig FromJson(const nlohmann::json& json, const std::string& source);
    /// Reads the JSON file; throws AnalyticsConfigError when it is missing or malformed.
    static AnalyticsConfig LoadFile(const std::filesystem::path& file);
    /// Loads "Config/AnalyticsConfig" from the assets folder (ASSETS/Config/AnalyticsConfig.json).
    static AnalyticsConfig LoadResource(const std::filesystem::path& assetsFolder);

    bool _enableLog = false;
    int _maxPendingEvents = 50;
    std::vector<EnabledAnalytics> enabledAnalytics{EnabledAnalytics::EngineAnalytics};
    class AppsFlyerConfig _appsFlyerConfig;
};

}  // namespace Norvane::Framework::Analytics
