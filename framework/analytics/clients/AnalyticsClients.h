#pragma once
// The set of service clients the providers talk to.
#include <memory>

#include "framework/analytics/clients/IAppsFlyerClient.h"
#include "framework/analytics/clients/IEngineAnalyticsClient.h"
#include "framework/analytics/clients/IFacebookClient.h"
#include "framework/analytics/clients/IGameAnalyticsClient.h"

namespace Norvane::Framework::Analytics {

/// One client per service. The shipped set records calls under the data folder; tests install their own.
struct AnalyticsClients {
    std::shared_ptr<IEngineAnalyticsClient> engine;
    std::shared_ptr<IFacebookClient> facebook;
    std::shared_ptr<IGameAnalyticsClient> gameAnalytics;
    std::shared_ptr<IAppsFlyerClient> appsFlyer;

    /// The set in use; the recording clients unless replaced.
    static AnalyticsClients& Current();
    static void SetCurrent(AnalyticsClients clients);
    static AnalyticsClients Recording();
    /// Main-thread pump, once per frame: lets the clients deliver their asynchronous notices.
    static void Tick();
};

}  // namespace Norvane::Framework::Analytics
