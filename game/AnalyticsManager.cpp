/*
 * Turns level starts and ends into analytics events and sends them on the framework's event
 * manager. Initialize looks that manager up, LevelStarted tries again if it is still missing, and
 * the end reports use only what those two found. The config switch is read again for every report,
 * so _gameConfig has to be injected before Initialize or any report is called.
 */
#include "game/AnalyticsManager.h"

#include "engine/core/TypeRegistry.h"
#include "framework/IEventManager.h"
#include "framework/ServiceLocator.h"
#include "framework/analytics/EventStrings.h"
#include "framework/analytics/events/OnAnalyticsMatchComplete.h"
#include "framework/analytics/events/OnAnalyticsMatchStart.h"
#include "game/GameConfig.h"

namespace Tovik {

using Norvane::Framework::IEventManager;
using Norvane::Framework::ServiceLocator;
using Norvane::Framework::Analytics::EventStrings;
using Norvane::Framework::Analytics::Events::OnAnalyticsMatchComplete;
using Norvane::Framework::Analytics::Events::OnAnalyticsMatchStart;

void AnalyticsManager::Describe(Engine::TypeBuilder<AnalyticsManager>& t) {
    t.Inject("_gameConfig", &AnalyticsManager::_gameConfig);
}

void AnalyticsManager::Initialize() {
    if (_gameConfig->gameSettings.useAnalytics) ServiceLocator::Instance().TryGetService(_eventManager);
}

void AnalyticsManager::LevelLoaded(int) {}

// The level goes out as given, so a call without an argument reports level -1.
void AnalyticsManager::LevelStarted(int level) {
    if (!_gameConfig->gameSettings.useAnalytics) return;
    // Covers a manager that could not be found when Initialize ran; if it is still missing, this
    // start goes unreported.
    if (!_eventManager) ServiceLocator::Instance().TryGetService(_eventManager);
    if (!_eventManager) return;
    _eventManager->Send(OnAnalyticsMatchStart(OnAnalyticsMatchStart::ProgressionType::Level, level,
                                              EventStrings::MATCH_REASON_START, "none", 0, 0));
}

void AnalyticsManager::LevelComplete(int level, int) {
    SendLevelEnd(level, EventStrings::MATCH_END_WIN);
}

void AnalyticsManager::LevelFail(int level, int) {
    SendLevelEnd(level, EventStrings::MATCH_END_LOSE);
}

// Win and fail share this path and differ only in the reason text.
void AnalyticsManager::SendLevelEnd(int level, const char* reason) {
    if (!_gameConfig->gameSettings.useAnalytics) return;
    if (!_eventManager) return;  // start-up did not run: the report is dropped
    _eventManager->Send(
        OnAnalyticsMatchComplete(OnAnalyticsMatchComplete::ProgressionType::Level, level, reason, 0));
}

ZELBO_TYPE(AnalyticsManager, "Tovik.AnalyticsManager");

}  // namespace Tovik
