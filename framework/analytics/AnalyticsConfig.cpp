/*
 * Maps the analytics record and its nested attribution settings to named fields, and loads the
 * record through the engine's resources.
 */
#include "framework/analytics/AnalyticsConfig.h"

#include "engine/platform/ApplicationInfo.h"
#include "engine/scene/Resources.h"

namespace Norvane::Framework::Analytics {

std::string AppsFlyerConfig::AppId() const { return Engine::ApplicationInfo::Identifier(); }

void AppsFlyerConfig::Describe(Engine::TypeBuilder<AppsFlyerConfig>& t) {
    t.Field("_iosAppId", &AppsFlyerConfig::_iosAppId);
    t.Field("_devKey", &AppsFlyerConfig::_devKey);
    t.Field("_isDebug", &AppsFlyerConfig::_isDebug);
    t.Field("_currencyCode", &AppsFlyerConfig::_currencyCode);
}

// These strings are the field names in the stored record; renaming one means changing the
// configuration file too. Defaults come from the member initializers in the header.
void AnalyticsConfig::Describe(Engine::TypeBuilder<AnalyticsConfig>& t) {
    t.Field("_enableLog", &AnalyticsConfig::_enableLog);
    t.Field("_maxPendingEvents", &AnalyticsConfig::_maxPendingEvents);
    t.Field("enabledAnalytics", &AnalyticsConfig::enabledAnalytics);
    t.Field("_appsFlyerConfig", &AnalyticsConfig::_appsFlyerConfig);
}

std::shared_ptr<AnalyticsConfig> AnalyticsConfig::Load() { return Engine::Resources::Load<AnalyticsConfig>(ResourcePath); }

}  // namespace Norvane::Framework::Analytics

// The name given here is the one the record carries as its "type".
ZELBO_TYPE(Norvane::Framework::Analytics::AnalyticsConfig, "AnalyticsConfig");
