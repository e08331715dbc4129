#pragma once
// Which analytics services run, logging, the queue bound and the attribution service's settings: the
// configuration record "Config/AnalyticsConfig".
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/FieldCodec.h"
#include "engine/core/TypeInfo.h"

namespace Norvane::Framework::Analytics {

/// The analytics services a configuration can enable.
enum class EnabledAnalytics : int32_t { EngineAnalytics = 0, FacebookAnalytics = 1, GameAnalytics = 2, AppsFlyer = 3 };
ZELBO_ENUM_NAMES(EnabledAnalytics, {EnabledAnalytics::EngineAnalytics, "EngineAnalytics"},
                 {EnabledAnalytics::FacebookAnalytics, "FacebookAnalytics"},
                 {EnabledAnalytics::GameAnalytics, "GameAnalytics"}, {EnabledAnalytics::AppsFlyer, "AppsFlyer"})

/// The attribution service's settings; the developer key lives in the configuration file only.
class AppsFlyerConfig {
public:
    /// The application's package identifier.
    std::string AppId() const;
    const std::string& DevKey() const { return _devKey; }
    bool IsDebug() const { return _isDebug; }
    const std::string& CurrencyCode() const { return _currencyCode; }

    static void Describe(Engine::TypeBuilder<AppsFlyerConfig>& t);

    std::string _iosAppId = "your app id without id prefix";
    std::string _devKey;
    bool _isDebug = false;
    std::string _currencyCode = "USD";
};

/// The analytics configuration record, stored as {"type": "AnalyticsConfig", fields...}.
class AnalyticsConfig {
public:
    static constexpr const char* ResourcePath = "Config/AnalyticsConfig";

    bool EnableLog() const { return _enableLog; }
    int MaxPendingEvents() const { return _maxPendingEvents; }
    const class AppsFlyerConfig& AppsFlyerConfig() const { return _appsFlyerConfig; }

    /// Loads "Config/AnalyticsConfig" through the resources; throws Engine::LoadError naming the file
    /// and field when it is missing or malformed.
    static std::shared_ptr<AnalyticsConfig> Load();
    static void Describe(Engine::TypeBuilder<AnalyticsConfig>& t);

    bool _enableLog = false;
    int _maxPendingEvents = 50;
    std::vector<EnabledAnalytics> enabledAnalytics{EnabledAnalytics::EngineAnalytics};
    class AppsFlyerConfig _appsFlyerConfig;
};

}  // namespace Norvane::Framework::Analytics
