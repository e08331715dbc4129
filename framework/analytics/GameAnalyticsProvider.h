#pragma once
// GameAnalytics: match reports become progression events, everything else one design event.
#include <memory>

#include "framework/analytics/IAnalyticsProvider.h"
#include "framework/analytics/clients/AnalyticsClients.h"

namespace Norvane::Framework::Analytics {

/// Progression 1 is the application's version, progression 2 the level in five digits.
class GameAnalyticsProvider : public IAnalyticsProvider {
public:
    explicit GameAnalyticsProvider(bool enableDebug,
                                   std::shared_ptr<IGameAnalyticsClient> client = AnalyticsClients::Current().gameAnalytics);

    bool Initialized() const override { return initialized_; }
    void Init(const std::string& customUserId) override;
    void Send(const Events::IAnalyticsEvent& data) override;

private:
    void SendDesignEvent(const std::string& name, const std::string& key, const ParameterValue& value);

    ProviderLog log_;
    std::shared_ptr<IGameAnalyticsClient> client_;
    bool initialized_ = false;
};

}  // namespace Norvane::Framework::Analytics
