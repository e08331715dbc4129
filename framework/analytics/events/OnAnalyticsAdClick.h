#pragma once
// Report of an ad clicked.
#include "framework/analytics/events/IAnalyticsEvent.h"

namespace Norvane::Framework::Analytics::Events {

/// "ad_click": screen, placement id and the session and lifetime counts.
class OnAnalyticsAdClick : public AnalyticsEvent<OnAnalyticsAdClick> {
public:
    OnAnalyticsAdClick(OptionalString screen, OptionalString placementId, int adsClickedSession, int adsClickedLifeTime);

    const OptionalString& Screen() const { return screen_; }
    const OptionalString& PlacementId() const { return placementId_; }
    int AdsClickedSession() const { return session_; }
    int AdsClickedLifeTime() const { return lifeTime_; }
    std::string EventName() const override;
    const SharedParameterMap& DataAsDictionary() const override { return data_; }

private:
    OptionalString screen_;
    OptionalString placementId_;
    int session_;
    int lifeTime_;
    SharedParameterMap data_;
};

}  // namespace Norvane::Framework::Analytics::Events
