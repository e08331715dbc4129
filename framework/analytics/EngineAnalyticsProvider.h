#pragma once
// The engine maker's analytics service: kept off until the user id is known, then switched on.
#include <memory>

#include "framework/analytics/IAnalyticsProvider.h"
#include "framework/analytics/clients/AnalyticsClients.h"

namespace Norvane::Framework::Analytics {

/// Switches the service on at Init; reports are only logged.
class EngineAnalyticsProvider : public IAnalyticsProvider {
public:
    explicit EngineAnalyticsProvider(bool enableDebug,
                                     std::shared_ptr<IEngineAnalyticsClient> client = AnalyticsClients::Current().engine);

    bool Initialized() const override { return initialized_; }
    void Init(const std::string& customUserId) override;
    void Send(const Events::IAnalyticsEvent& data) override;

private:
    ProviderLog log_;
    std::shared_ptr<IEngineAnalyticsClient> client_;
    std::string _customUserId;
    bool initialized_ = false;
};

}  // namespace Norvane::Framework::Analytics
