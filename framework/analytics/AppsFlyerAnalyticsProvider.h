#pragma once
// AppsFlyer: every report becomes an event with string values.
#include <memory>

#include "framework/analytics/IAnalyticsProvider.h"
#include "framework/analytics/clients/AnalyticsClients.h"

namespace Norvane::Framework::Analytics {

/// Starts the attribution service with the configured developer key and the application id.
class AppsFlyerAnalyticsProvider : public IAnalyticsProvider {
public:
    AppsFlyerAnalyticsProvider(bool enableLog, std::string appId, std::string devKey, std::string currencyCode,
                               bool isDebug,
                               std::shared_ptr<IAppsFlyerClient> client = AnalyticsClients::Current().appsFlyer);

    bool Initialized() const override { return initialized_; }
    void Init(const std::string& customUserId) override;
    void Send(const Events::IAnalyticsEvent& data) override;

private:
    ProviderLog log_;
    std::string _appId;
    std::string _devKey;
    std::string _currencyCode;
    bool _isDebug;
    std::shared_ptr<IAppsFlyerClient> client_;
    bool initialized_ = false;
};

}  // namespace Norvane::Framework::Analytics
