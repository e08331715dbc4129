/*
 * Takes analytics reports from the event manager and passes them to each configured provider.
 * Construction builds the provider list and connects one handler per report kind; all handlers
 * lead to SendEventUsingProviders, which adds the session parameters and then sends or queues the
 * report. Queued reports leave with the first report that arrives after all providers are
 * initialized, since no timer or initialization step flushes them.
 */
#include "framework/analytics/AnalyticsManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/platform/ApplicationInfo.h"
#include "framework/analytics/AppsFlyerAnalyticsProvider.h"
#include "framework/analytics/EngineAnalyticsProvider.h"
#include "framework/analytics/EventStrings.h"
#include "framework/analytics/FacebookAnalyticsProvider.h"
#include "framework/analytics/GameAnalyticsProvider.h"

namespace Norvane::Framework::Analytics {
using namespace Events;

AnalyticsManager::ProviderList AnalyticsManager::CreateProviders(IEventManager& eventManager,
                                                                 const AnalyticsConfig& config) {
    ProviderList providers;
    const bool log = config.EnableLog();
    // List order becomes sending order. An entry listed twice creates two providers, and both
    // receive every report.
    for (const EnabledAnalytics entry : config.enabledAnalytics) {
        switch (entry) {
            case EnabledAnalytics::EngineAnalytics:
                providers.push_back(std::make_shared<EngineAnalyticsProvider>(log));
                break;
            case EnabledAnalytics::FacebookAnalytics:
                providers.push_back(std::make_shared<FacebookAnalyticsProvider>(eventManager, log));
                break;
            case EnabledAnalytics::GameAnalytics:
                providers.push_back(std::make_shared<GameAnalyticsProvider>(log));
                break;
            // The braces give af its own scope; without them the jump to default would cross its
            // initialization, which does not compile.
            case EnabledAnalytics::AppsFlyer: {
                const auto& af = config.AppsFlyerConfig();
                providers.push_back(std::make_shared<AppsFlyerAnalyticsProvider>(
                    log, Engine::ApplicationInfo::Identifier(), af.DevKey(), af.CurrencyCode(), af.IsDebug()));
                break;
            }
            default:
                break;  // other values create nothing
        }
    }
    return providers;
}

// CreateProviders is static, so it can run here before any member of this object exists.
AnalyticsManager::AnalyticsManager(IEventManager& eventManager, Utils::ISessionTracker& sessionTracker,
                                   const AnalyticsConfig& analyticsConfig)
    : AnalyticsManager(eventManager, sessionTracker, analyticsConfig, CreateProviders(eventManager, analyticsConfig)) {}

// The single list of handled report kinds, shared by the constructor and the destructor so that
// connecting and disconnecting cannot drift apart. A new kind needs an entry here.
template <typename F>
void AnalyticsManager::ForEachHandler(F&& f) {
    f(EventHandler<OnAnalyticsMatchComplete>::Bind(this, &AnalyticsManager::Handle<OnAnalyticsMatchComplete>,
                                                   "OnAnalyticsMatchComplete"));
    f(EventHandler<OnAnalyticsMatchCompleteCurrency>::Bind(
        this, &AnalyticsManager::Handle<OnAnalyticsMatchCompleteCurrency>, "OnAnalyticsMatchCompleteCurrency"));
    f(EventHandler<OnAnalyticsMatchStart>::Bind(this, &AnalyticsManager::Handle<OnAnalyticsMatchStart>,
                                                "OnAnalyticsMatchStart"));
    f(EventHandler<OnAnalyticsAdStart>::Bind(this, &AnalyticsManager::Handle<OnAnalyticsAdStart>, "OnAnalyticsAdStart"));
    f(EventHandler<OnAnalyticsAdComplete>::Bind(this, &AnalyticsManager::Handle<OnAnalyticsAdComplete>,
                                                "OnAnalyticsAdComplete"));
    f(EventHandler<OnAnalyticsAdClick>::Bind(this, &AnalyticsManager::Handle<OnAnalyticsAdClick>, "OnAnalyticsAdClick"));
    f(EventHandler<OnAnalyticsAdRewarded>::Bind(this, &AnalyticsManager::Handle<OnAnalyticsAdRewarded>,
                                                "OnAnalyticsAdRewarded"));
    f(EventHandler<OnAnalyticsAdImpression>::Bind(this, &AnalyticsManager::Handle<OnAnalyticsAdImpression>,
                                                  "OnAnalyticsAdImpression"));
    f(EventHandler<OnAnalyticsCustomEvent>::Bind(this, &AnalyticsManager::Handle<OnAnalyticsCustomEvent>,
                                                 "OnAnalyticsCustomEvent"));
}

AnalyticsManager::AnalyticsManager(IEventManager& eventManager, Utils::ISessionTracker& sessionTracker,
                                   const AnalyticsConfig& analyticsConfig, ProviderList providers)
    : eventManager_(eventManager),
      _analyticsProviders(std::move(providers)),
      _sessionTracker(sessionTracker),
      _enableDebug(analyticsConfig.EnableLog()),
      _maxPendingEvents(analyticsConfig.MaxPendingEvents()) {
    // The event type is read from the handler's own parameter, stripped of const and reference, so
    // it always agrees with the bound method.
    ForEachHandler([&](const auto& handler) {
        using Event = std::decay_t<typename std::decay_t<decltype(handler)>::template Arg<0>>;
        eventManager_.Connect<Event>(handler);
    });
}

AnalyticsManager::~AnalyticsManager() {
    // The handlers hold this and must be gone before the object is. They are bound afresh here, so
    // Disconnect has to recognise them by what they are bound to, not as the same handler objects.
    ForEachHandler([&](const auto& handler) {
        using Event = std::decay_t<typename std::decay_t<decltype(handler)>::template Arg<0>>;
        eventManager_.Disconnect<Event>(handler);
    });
}

// Sends nothing by itself: reports queued before this call stay queued until another report
// arrives.
void AnalyticsManager::InitializeProviders(const std::string& customUserId, CustomUserIdType) {
    for (const auto& provider : _analyticsProviders) provider->Init(customUserId);
}

// Returns true while a report has to wait. Once all providers have been seen initialized the
// answer is latched and they are not asked again. An empty provider list counts as ready, so
// nothing is queued then.
bool AnalyticsManager::PendEvent() {
    if (_allProvidersInitialized) return false;
    _allProvidersInitialized = std::all_of(_analyticsProviders.begin(), _analyticsProviders.end(),
                                           [](const auto& p) { return p->Initialized(); });
    return !_allProvidersInitialized;
}

void AnalyticsManager::SendEventUsingProviders(const IAnalyticsEvent& data) {
    // Stamping comes before the choice to send or queue, so a queued report carries the session
    // time of its own moment, not of the later flush. The map is written through the pointer
    // without a check, so an event must supply one.
    ParameterMap& map = *data.DataAsDictionary();
    map.Add(EventStrings::ATTR_GAME_VERSION, Engine::ApplicationInfo::Version());
    map.Add(EventStrings::ATTR_SESSION_TIME, _sessionTracker.SessionTime());
    map.Add(EventStrings::ATTR_SESSION_NUMBER, _sessionTracker.SessionNumber());
    map.Add(EventStrings::ATTR_INSTALL_TIME, _sessionTracker.InstallTime().ToString("dd/MM/yyyy"));
    if (!PendEvent()) {
        // Older reports go first, which keeps the order of arrival for each provider.
        if (!_pendingEvents.empty()) SendPendingEvents();
        for (const auto& provider : _analyticsProviders) provider->Send(data);
    } else if (static_cast<int>(_pendingEvents.size()) < _maxPendingEvents) {
        // A copy is queued because data is only borrowed for the length of the handler call. When
        // the queue is full the new report is dropped and the old ones stay: with a limit of 50,
        // the 51st is lost. The size is compared as a signed int, so a limit of zero or below
        // queues nothing.
        _pendingEvents.push_back(data.Copy());
    }
}

void AnalyticsManager::SendPendingEvents() {
    for (const auto& pending : _pendingEvents) {
        for (const auto& provider : _analyticsProviders) provider->Send(*pending);
    }
    // The count has to be read before the queue is cleared.
    LogString("Sent " + std::to_string(_pendingEvents.size()) + " pended events");
    _pendingEvents.clear();
}

void AnalyticsManager::LogString(const std::string& logString) const {
    if (_enableDebug) Engine::Log::Info("[AnalyticsManager] " + logString);
}

}  // namespace Norvane::Framework::Analytics
