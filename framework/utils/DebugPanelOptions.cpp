#include "framework/utils/DebugPanelOptions.h"

#include "engine/core/Log.h"
#include "framework/ISaveSystem.h"
#include "framework/ServiceLocator.h"

namespace Norvane::Framework::Utils {

DebugPanelOptions& DebugPanelOptions::Current() {
    static DebugPanelOptions options;
    return options;
}

std::vector<std::pair<std::string, std::string>> DebugPanelOptions::Options() const {
    auto flag = [](bool b) { return std::string(b ? "True" : "False"); };
    return {{"UserId", userId},
            {"UserIdType", ToString(userIdType)},
            {"EngineAnalyticsEnabled", flag(engineAnalyticsEnabled)},
            {"FacebookAnalyticsEnabled", flag(facebookAnalyticsEnabled)},
            {"GameAnalyticsEnabled", flag(gameAnalyticsEnabled)},
            {"AppsFlyerEnabled", flag(appsFlyerEnabled)}};
}

std::vector<DebugPanelOptions::Action> DebugPanelOptions::Actions() {
    return {{"RemoveAllSavedData", [this] { RemoveAllSavedData(); }}};
}

void DebugPanelOptions::RemoveAllSavedData() {
    std::shared_ptr<ISaveSystem> saveSystem;
    if (ServiceLocator::Instance().TryGetService(saveSystem)) {
        saveSystem->RemoveAllData();
    } else {
        Engine::Log::Warning("Save system not found");
    }
}

}  // namespace Norvane::Framework::Utils
