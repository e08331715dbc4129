#pragma once
// Report of an ad starting.
#include "framework/analytics/events/IAnalyticsEvent.h"

namespace Norvane::Framework::Analytics::Events {

/// "ad_start": screen, placement id and the session and lifetime counts.
class OnAnalyticsAdStart : public AnalyticsEvent<OnAnalyticsAdStart> {
public:
    OnAnalyticsAdStart(OptionalString screen, OptionalString placementId, int adsStartedSession, int adsStartedLifeTime);

    const OptionalString& Screen() const { return screen_; }
    const OptionalString& PlacementId() const { return placementId_; }
    int AdsStartedSession() const { return session_; }
    int AdsStartedLifeTime() const { return lifeTime_; }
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
