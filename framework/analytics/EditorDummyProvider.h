#pragma once
// A provider that only logs; for editor runs.
#include "framework/analytics/IAnalyticsProvider.h"

namespace Norvane::Framework::Analytics {

/// Ready once it has an id; logs each report with that id.
class EditorDummyProvider : public IAnalyticsProvider {
public:
    explicit EditorDummyProvider(bool enableDebug) : log_("[EditorDummyAnalytics] ", enableDebug) {}

    bool Initialized() const override { return initialized_; }
    void Init(const std::string& customUserId) override {
        _customUserId = customUserId;
        initialized_ = true;
    }
    void Send(const Events::IAnalyticsEvent& data) override {
        log_("OnAnalyticsCustomEvent | " + data.EventName() + " | " + _customUserId);
    }

private:
    ProviderLog log_;
    std::string _customUserId;
    bool initialized_ = false;
};

}  // namespace Norvane::Framework::Analytics
