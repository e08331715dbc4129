#pragma once
// Report of an ad played to the end.
#include "framework/analytics/events/AdCountsEvent.h"

namespace Norvane::Framework::Analytics::Events {

/// "ad_complete": screen, placement id and the session and lifetime counts.
class OnAnalyticsAdComplete : public AdCountsEvent<OnAnalyticsAdComplete> {
public:
    OnAnalyticsAdComplete(OptionalString screen, OptionalString placementId, int adsCompletedSession,
                          int adsCompletedLifeTime);

    int AdsCompletedSession() const { return Session(); }
    int AdsCompletedLifeTime() const { return LifeTime(); }
    std::string EventName() const override;
};

}  // namespace Norvane::Framework::Analytics::Events
