#pragma once
// Report of an ad starting.
#include "framework/analytics/events/AdCountsEvent.h"

namespace Norvane::Framework::Analytics::Events {

/// "ad_start": screen, placement id and the session and lifetime counts.
class OnAnalyticsAdStart : public AdCountsEvent<OnAnalyticsAdStart> {
public:
    OnAnalyticsAdStart(OptionalString screen, OptionalString placementId, int adsStartedSession,
                       int adsStartedLifeTime);

    int AdsStartedSession() const { return Session(); }
    int AdsStartedLifeTime() const { return LifeTime(); }
    std::string EventName() const override;
};

}  // namespace Norvane::Framework::Analytics::Events
