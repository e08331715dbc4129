/*
 * Keeps the engine's analytics service switched off from construction until Init supplies a user
 * id. After that the service runs by itself: Send passes no report to the client and only logs the
 * event name.
 */
#include "framework/analytics/EngineAnalyticsProvider.h"

namespace Norvane::Framework::Analytics {

EngineAnalyticsProvider::EngineAnalyticsProvider(bool enableDebug, std::shared_ptr<IEngineAnalyticsClient> client)
    : log_("[EngineAnalyticsProvider] ", enableDebug), client_(std::move(client)) {
    // Start-up is held back first, then both switches go off, so that Init decides when the
    // service begins.
    client_->SetInitializeOnStartup(false);
    client_->SetEnabled(false);
    client_->SetDeviceStatsEnabled(false);
}

void EngineAnalyticsProvider::Init(const std::string& customUserId) {
    // The switches go on before initialisation resumes, so the service starts with its final
    // settings.
    client_->SetDeviceStatsEnabled(true);
    client_->SetEnabled(true);
    client_->ResumeInitialization();
    log_("Initializing with user id: " + customUserId);
    _customUserId = customUserId;
    initialized_ = true;
}

void EngineAnalyticsProvider::Send(const Events::IAnalyticsEvent& data) {
    log_("OnAnalyticsCustomEvent | " + data.EventName());
}

}  // namespace Norvane::Framework::Analytics
