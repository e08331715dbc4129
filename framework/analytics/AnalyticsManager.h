#pragma once
// The fan-out point of analytics: stamps every report with the session parameters and hands it to each
// provider, holding reports in a bounded queue until every provider is ready.
#include <memory>
#include <vector>

#include "framework/CustomUserIdType.h"
#include "framework/IEventManager.h"
#include "framework/analytics/AnalyticsConfig.h"
#include "framework/analytics/IAnalyticsProvider.h"
#include "framework/analytics/events/OnAnalyticsAdClick.h"
#include "framework/analytics/events/OnAnalyticsAdComplete.h"
#include "framework/analytics/events/OnAnalyticsAdImpression.h"
#include "framework/analytics/events/OnAnalyticsAdRewarded.h"
#include "framework/analytics/events/OnAnalyticsAdStart.h"
#include "framework/analytics/events/OnAnalyticsCustomEvent.h"
#include "framework/analytics/events/OnAnalyticsMatchComplete.h"
#include "framework/analytics/events/OnAnalyticsMatchCompleteCurrency.h"
#include "framework/analytics/events/OnAnalyticsMatchStart.h"
#include "framework/utils/ISessionTracker.h"

namespace Norvane::Framework::Analytics {

/// Listens on the event manager for the nine report kinds. Main thread only.
class AnalyticsManager {
public:
    using ProviderList = std::vector<std::shared_ptr<IAnalyticsProvider>>;

    /// Creates the providers of the configuration's list and connects the handlers.
    AnalyticsManager(IEventManager& eventManager, Utils::ISessionTracker& sessionTracker,
                     const AnalyticsConfig& analyticsConfig);
    /// As above with the given providers instead of the configuration's.
    AnalyticsManager(IEventManager& eventManager, Utils::ISessionTracker& sessionTracker,
                     const AnalyticsConfig& analyticsConfig, ProviderList providers);
    /// Disconnects the handlers (the running game keeps its manager for the process).
    ~AnalyticsManager();
    AnalyticsManager(const AnalyticsManager&) = delete;
    AnalyticsManager& operator=(const AnalyticsManager&) = delete;

    /// Calls Init on every provider in list order; `idType` is not used.
    void InitializeProviders(const std::string& customUserId, CustomUserIdType idType);

    /// The providers a configuration names, in its order.
    static ProviderList CreateProviders(IEventManager& eventManager, const AnalyticsConfig& analyticsConfig);
    const ProviderList& Providers() const { return _analyticsProviders; }
    size_t PendingCount() const { return _pendingEvents.size(); }

private:
    template <typename T>
    void Handle(const T& data) {
        SendEventUsingProviders(data);
    }
    template <typename F>
    void ForEachHandler(F&& f);

    bool PendEvent();
    void SendEventUsingProviders(const Events::IAnalyticsEvent& data);
    void SendPendingEvents();
    void LogString(const std::string& logString) const;

    IEventManager& eventManager_;
    ProviderList _analyticsProviders;
    Utils::ISessionTracker& _sessionTracker;
    bool _enableDebug;
    std::vector<std::shared_ptr<const Events::IAnalyticsEvent>> _pendingEvents;
    int _maxPendingEvents = 50;
    bool _allProvidersInitialized = false;
};

}  // namespace Norvane::Framework::Analytics
