/*
 * Starts the Facebook client for a user, reports an app activation at start and on each return to
 * the foreground, and forwards reports as app events. Init and the pause handler share StartUp,
 * which either activates at once or begins the client's asynchronous set-up and activates when
 * that completes.
 */
#include "framework/analytics/FacebookAnalyticsProvider.h"

#include "framework/analytics/EventStrings.h"

namespace Norvane::Framework::Analytics {
using Utils::Events::ApplicationPauseEvent;

FacebookAnalyticsProvider::FacebookAnalyticsProvider(IEventManager& eventManager, bool enableDebug,
                                                     std::shared_ptr<IFacebookClient> client)
    : _eventManager(eventManager), log_("[FacebookAnalyticsProvider] ", enableDebug), client_(std::move(client)) {}

FacebookAnalyticsProvider::~FacebookAnalyticsProvider() {
    // The running game keeps its provider for the process; a provider that goes away must not stay
    // subscribed.
    if (_initCalled) _eventManager.Disconnect<ApplicationPauseEvent>(PauseHandler());
}

// Connect and Disconnect both get their handler from here, so that the two calls describe the same
// binding.
EventHandler<ApplicationPauseEvent> FacebookAnalyticsProvider::PauseHandler() {
    return EventHandler<ApplicationPauseEvent>::Bind(this, &FacebookAnalyticsProvider::OnApplicationPause,
                                                     "OnApplicationPause");
}

void FacebookAnalyticsProvider::Init(const std::string& customUserId) {
    log_("Initializing with user id: " + customUserId);
    _customUserId = customUserId;
    StartUp();
    _initCalled = true;
    _eventManager.Connect<ApplicationPauseEvent>(PauseHandler());
}

void FacebookAnalyticsProvider::StartUp() {
    if (client_->IsInitialized()) {
        client_->ActivateApp();
        return;
    }
    // A return to the foreground during set-up must not start a second one; the pending notice
    // will activate the app.
    if (_isInitializing) return;
    // Set before the call, so that a notice delivered inside Init can still clear it.
    _isInitializing = true;
    // The completion notice may come after this provider is gone; it then does nothing.
    client_->Init([this, alive = std::weak_ptr<void>(alive_)] {
        // Checked before any member is touched: alive_ goes away with the provider, and the
        // captured this is then invalid.
        if (alive.expired()) return;
        _isInitializing = false;
        client_->ActivateApp();
    });
}

void FacebookAnalyticsProvider::OnApplicationPause(const ApplicationPauseEvent& pauseEvent) {
    // Only the resuming half of the pause event counts; going to the background does nothing.
    if (!pauseEvent.Paused() && _initCalled) StartUp();
}

void FacebookAnalyticsProvider::Send(const Events::IAnalyticsEvent& data) {
    // Builds a new map because the report's own map is shared between copies of the report.
    ParameterMap parameters;
    parameters.Add(EventStrings::ATTR_CUSTOM_USER_ID, _customUserId);
    for (const auto& [key, value] : *data.DataAsDictionary()) {
        // Skips parameters that were never given; an empty string is still a value and is sent.
        if (!IsEmptyValue(value)) parameters.Add(key, value);
    }
    log_("OnAnalyticsCustomEvent | " + data.EventName());
    client_->LogAppEvent(data.EventName(), std::nullopt, parameters);
}

}  // namespace Norvane::Framework::Analytics
