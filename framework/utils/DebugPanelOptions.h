#pragma once
// The framework's option set in the in-game debug panel: the user identity, the enabled analytics
// services, and an action that wipes the JSON save file.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "framework/CustomUserIdType.h"

namespace Norvane::Framework::Utils {

/// One shared instance; the panel shows Options() and offers Actions().
class DebugPanelOptions {
public:
    struct Action {
        std::string name;
        std::function<void()> run;
    };

    static DebugPanelOptions& Current();

    const std::string& UserId() const { return userId; }
    CustomUserIdType UserIdType() const { return userIdType; }
    bool EngineAnalyticsEnabled() const { return engineAnalyticsEnabled; }
    bool FacebookAnalyticsEnabled() const { return facebookAnalyticsEnabled; }
    bool GameAnalyticsEnabled() const { return gameAnalyticsEnabled; }
    bool AppsFlyerEnabled() const { return appsFlyerEnabled; }

    /// The six values as name/value texts, in declared order.
    std::vector<std::pair<std::string, std::string>> Options() const;
    /// The panel's buttons.
    std::vector<Action> Actions();

    /// Empties the JSON save file (the preference store is not touched).
    void RemoveAllSavedData();

    std::string userId;
    CustomUserIdType userIdType = CustomUserIdType::CloudBasedId;
    bool engineAnalyticsEnabled = false;
    bool facebookAnalyticsEnabled = false;
    bool gameAnalyticsEnabled = false;
    bool appsFlyerEnabled = false;
};

}  // namespace Norvane::Framework::Utils
