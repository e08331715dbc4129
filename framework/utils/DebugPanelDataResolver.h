#pragma once
// Copies the user identity and the enabled analytics services into the debug panel's options.
#include <string>
#include <vector>

#include "framework/CustomUserIdType.h"
#include "framework/analytics/AnalyticsConfig.h"

namespace Norvane::Framework::Utils {

/// Built by start-up from the configuration's service list; UpdateUserId fills the panel's options.
class DebugPanelDataResolver {
public:
    explicit DebugPanelDataResolver(const std::vector<Analytics::EnabledAnalytics>& enabledAnalyticProviders);

    void UpdateUserId(const std::string& userId, CustomUserIdType customUserIdType);

private:
    bool _engineAnalyticsIncluded;
    bool _facebookAnalyticsIncluded;
    bool _gameAnalyticsIncluded;
    bool _appsFlyerIncluded;
};

}  // namespace Norvane::Framework::Utils
