#pragma once
// Report of an ad clicked.
#include "framework/analytics/events/AdCountsEvent.h"

namespace Norvane::Framework::Analytics::Events {

/// "ad_click": screen, placement id and the session and lifetime counts.
class OnAnalyticsAdClick : public AdCountsEvent<OnAnalyticsAdClick> {
public:
    OnAnalyticsAdClick(OptionalString screen, OptionalString placementId, int adsClickedSession,
                       int adsClickedLifeTime);

    int AdsClickedSession() const { return Session(); }
    int AdsClickedLifeTime() const { return LifeTime(); }
    std::string EventName() const override;
};

}  // namespace Norvane::Framework::Analytics::Events
