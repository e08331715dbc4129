/*
 * Shows game code using the framework services. Start fetches them from the locator, and Examples
 * then sends analytics reports, reads and writes a saved value, connects handlers, drives haptics
 * and logs screen and session facts. Start must run before Examples, which uses the fetched
 * pointers directly.
 */
#include "framework/example/HowToUse.h"

#include "engine/core/Log.h"
#include "framework/ServiceLocator.h"
#include "framework/analytics/events/OnAnalyticsCustomEvent.h"
#include "framework/analytics/events/OnAnalyticsMatchComplete.h"
#include "framework/analytics/events/OnAnalyticsMatchStart.h"
#include "framework/example/SomeEvents.h"

using namespace Norvane::Framework;
using namespace Norvane::Framework::Analytics;
using namespace Norvane::Framework::Analytics::Events;

// Exposes Examples by name through the type builder; Start doesn't call it.
void HowToUse::Describe(Engine::TypeBuilder<HowToUse>& t) { t.Method("Examples", &HowToUse::Examples); }

void HowToUse::Start() {
    ServiceLocator& locator = ServiceLocator::Instance();
    // The type of the pointer is all that tells the locator which service is wanted. The results
    // aren't checked here, so all four services must be registered before Start runs.
    locator.TryGetService(_eventManager);
    locator.TryGetService(_saveSystem);
    locator.TryGetService(_hapticsManager);
    locator.TryGetService(_sessionTracker);
}

void HowToUse::Examples() {
    // Analytics reports travel through the event manager.
    _eventManager->Send(OnAnalyticsMatchStart(OnAnalyticsMatchStart::ProgressionType::Level, 0, "start", "none", 0, 0));
    // Uses the same progression type and number as the start report above, so both carry the same
    // level entry.
    _eventManager->Send(OnAnalyticsMatchComplete(OnAnalyticsMatchComplete::ProgressionType::Level, 0, "win", 0));
    // The report keeps this very map, not a copy of its entries.
    _eventManager->Send(
        OnAnalyticsCustomEvent("skin_bought", std::make_shared<ParameterMap>(ParameterMap{{"id", 0}, {"price", 200}})));

    // Values in the JSON save file.
    const int latestLevel = _saveSystem->GetValue<int>("latestLevel", 0);
    // Logs the value read before the write below, with 0 passed as the fallback for a missing
    // entry.
    Engine::Log::Info("latestLevel: " + std::to_string(latestLevel));
    _saveSystem->SetValue("latestLevel", 1);

    // Typed and simple events of one's own.
    _eventManager->Connect<TestEvent>(EventHandler<TestEvent>::Bind(this, &HowToUse::TestEventHappened, "TestEventHappened"));
    // Sent after the handler is connected, so TestEventHappened is already registered for it.
    _eventManager->Send(TestEvent(2, 4));
    // A simple event is identified by its SomeEvents value and carries no data, so its handler
    // takes no argument. Examples connects it but doesn't send it.
    _eventManager->Connect(SomeEvents::GameEnded, SimpleEventHandler::Bind(this, &HowToUse::GameEnded, "GameEnded"));

    // Haptics and screen metrics.
    _hapticsManager->SetHapticsEnabled(true);
    _hapticsManager->HapticImpact(Native::HapticImpactFeedback::Heavy);
    _hapticsManager->HapticNotification(Native::HapticNotificationFeedback::Error);
    _hapticsManager->HapticSelection();
    // Comes after the haptic calls, and haptics stay switched off when Examples returns.
    _hapticsManager->SetHapticsEnabled(false);
    const int height = _hapticsManager->GetScreenHeight();
    const int width = _hapticsManager->GetScreenWidth();
    const int scale = _hapticsManager->GetScreenScaleFactor();
    Engine::Log::Info("Screen: " + std::to_string(width) + "x" + std::to_string(height) + " scale " + std::to_string(scale));

    // Session facts.
    Engine::Log::Info("Session " + std::to_string(_sessionTracker->SessionNumber()) + " id " +
                      std::to_string(_sessionTracker->SessionId()) + " time " +
                      std::to_string(_sessionTracker->SessionTime()) + " installed " +
                      _sessionTracker->InstallTime().ToIso8601());
}

// Logs the sum of the two fields, not the fields themselves: 2 and 4 would log 6.
void HowToUse::TestEventHappened(const TestEvent& data) { Engine::Log::Info(std::to_string(data.Data1 + data.Data2)); }

void HowToUse::GameEnded() { Engine::Log::Info("Game Ended"); }

ZELBO_COMPONENT(HowToUse, "HowToUse");
