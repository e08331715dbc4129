#pragma once
// Facebook app events; the client finishes its set-up asynchronously, and every return to the
// foreground reports an app activation.
#include <memory>

#include "framework/IEventManager.h"
#include "framework/analytics/IAnalyticsProvider.h"
#include "framework/analytics/clients/AnalyticsClients.h"
#include "framework/utils/events/ApplicationPauseEvent.h"

namespace Norvane::Framework::Analytics {

/// Ready when the Facebook client is; sends app events with "custom_user_id" first.
class FacebookAnalyticsProvider : public IAnalyticsProvider {
public:
    FacebookAnalyticsProvider(IEventManager& eventManager, bool enableDebug,
                              std::shared_ptr<IFacebookClient> client = AnalyticsClients::Current().facebook);
    ~FacebookAnalyticsProvider() override;
    FacebookAnalyticsProvider(const FacebookAnalyticsProvider&) = delete;
    FacebookAnalyticsProvider& operator=(const FacebookAnalyticsProvider&) = delete;

    bool Initialized() const override { return client_->IsInitialized(); }
    void Init(const std::string& customUserId) override;
    void Send(const Events::IAnalyticsEvent& data) override;

private:
    void StartUp();
    void OnApplicationPause(const Utils::Events::ApplicationPauseEvent& pauseEvent);
    EventHandler<Utils::Events::ApplicationPauseEvent> PauseHandler();

    IEventManager& _eventManager;
    ProviderLog log_;
    std::shared_ptr<IFacebookClient> client_;
    bool _isInitializing = false;
    bool _initCalled = false;
    std::string _customUserId;
    std::shared_ptr<void> alive_ = std::make_shared<int>(0);
};

}  // namespace Norvane::Framework::Analytics
