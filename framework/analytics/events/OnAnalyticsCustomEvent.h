#pragma once
// A report with a caller-given name and the caller's own map.
#include "framework/analytics/events/IAnalyticsEvent.h"

namespace Norvane::Framework::Analytics::Events {

/// Carries `eventData` itself, not a copy: what the manager adds is visible to the caller.
class OnAnalyticsCustomEvent : public AnalyticsEvent<OnAnalyticsCustomEvent> {
public:
    OnAnalyticsCustomEvent(std::string eventName, SharedParameterMap eventData);

    std::string EventName() const override { return eventName_; }
    const SharedParameterMap& DataAsDictionary() const override { return data_; }

private:
    std::string eventName_;
    SharedParameterMap data_;
};

}  // namespace Norvane::Framework::Analytics::Events
