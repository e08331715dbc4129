#pragma once
// One outside analytics service behind the analytics manager.
#include <string>

#include "framework/analytics/events/IAnalyticsEvent.h"

namespace Norvane::Framework::Analytics {

/// Ready state, start for a user, and delivery of one report.
class IAnalyticsProvider {
public:
    virtual ~IAnalyticsProvider() = default;
    virtual bool Initialized() const = 0;
    virtual void Init(const std::string& customUserId) = 0;
    virtual void Send(const Events::IAnalyticsEvent& data) = 0;
};

/// Writes "<prefix>text" to the log when the switch is on.
class ProviderLog {
public:
    ProviderLog(const char* prefix, bool enabled) : prefix_(prefix), enabled_(enabled) {}
    void operator()(const std::string& text) const;

private:
    const char* prefix_;
    bool enabled_;
};

}  // namespace Norvane::Framework::Analytics
