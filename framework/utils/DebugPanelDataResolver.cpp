/*
 * Reduces the configured analytics list to four flags at construction, then publishes them with
 * the user's identity in the shared DebugPanelOptions once UpdateUserId is called.
 */
#include "framework/utils/DebugPanelDataResolver.h"

#include <algorithm>

#include "framework/ServiceLocator.h"
#include "framework/utils/DebugPanelOptions.h"

namespace Norvane::Framework::Utils {
using Analytics::EnabledAnalytics;

DebugPanelDataResolver::DebugPanelDataResolver(const std::vector<EnabledAnalytics>& list) {
    // Tests presence only, so duplicates make no difference and an empty list leaves all four
    // flags false.
    auto has = [&](EnabledAnalytics e) { return std::find(list.begin(), list.end(), e) != list.end(); };
    _engineAnalyticsIncluded = has(EnabledAnalytics::EngineAnalytics);
    _facebookAnalyticsIncluded = has(EnabledAnalytics::FacebookAnalytics);
    _gameAnalyticsIncluded = has(EnabledAnalytics::GameAnalytics);
    _appsFlyerIncluded = has(EnabledAnalytics::AppsFlyer);
}

// Overwrites the shared options on each call. The panel reads them when it draws, so nothing has
// to notify it.
void DebugPanelDataResolver::UpdateUserId(const std::string& userId, CustomUserIdType customUserIdType) {
    DebugPanelOptions& options = DebugPanelOptions::Current();
    options.userId = userId;
    options.userIdType = customUserIdType;
    ServiceLocator::Instance().RemoveFromNonDestroyable(this);
    options.engineAnalyticsEnabled = _engineAnalyticsIncluded;
    options.facebookAnalyticsEnabled = _facebookAnalyticsIncluded;
    options.gameAnalyticsEnabled = _gameAnalyticsIncluded;
    options.appsFlyerEnabled = _appsFlyerIncluded;
}

}  // namespace Norvane::Framework::Utils
