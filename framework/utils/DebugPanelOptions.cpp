/*
 * Holds the shared debug values and connects them to the engine's panel. The first Current() call
 * creates the instance and registers its getters and actions; later writes to the fields appear at
 * the next draw.
 */
#include "framework/utils/DebugPanelOptions.h"

#include "engine/platform/DebugPanel.h"

#include "engine/core/Log.h"
#include "framework/ISaveSystem.h"
#include "framework/ServiceLocator.h"

namespace Norvane::Framework::Utils {

namespace {

/// Shows the options as one set of the engine's debug panel (read anew whenever the panel draws).
void ShowInDebugPanel(DebugPanelOptions& options) {
    Engine::DebugOptionSet set;
    set.title = "Norvane Framework";
    // This copy supplies only the names and the count; each getter calls Options() again for the
    // current text. The captured index requires Options() to keep its order and length.
    const auto values = options.Options();
    for (size_t i = 0; i < values.size(); ++i)
        set.values.push_back({values[i].first, [&options, i] { return options.Options()[i].second; }});
    for (auto& a : options.Actions()) set.actions.push_back({a.name, a.run});
    Engine::DebugPanel::Add(std::move(set));
}

}  // namespace

DebugPanelOptions& DebugPanelOptions::Current() {
    static DebugPanelOptions options;
    // The static initialiser registers the set once. It passes `options` along because calling
    // Current() from inside would re-enter this unfinished initialisation.
    static const bool shown = (ShowInDebugPanel(options), true);
    (void)shown;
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
    // The action captures `this`, so the object must outlive the panel's copy of it.
    return {{"RemoveAllSavedData", [this] { RemoveAllSavedData(); }}};
}

void DebugPanelOptions::RemoveAllSavedData() {
    std::shared_ptr<ISaveSystem> saveSystem;
    // Looked up when the action runs, so the panel can be registered before the save system.
    if (ServiceLocator::Instance().TryGetService(saveSystem)) {
        saveSystem->RemoveAllData();
    } else {
        Engine::Log::Warning("Save system not found");
    }
}

}  // namespace Norvane::Framework::Utils
