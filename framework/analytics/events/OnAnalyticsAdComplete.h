#pragma once
// Report of an ad played to the end.
#include "framework/analytics/events/IAnalyticsEvent.h"

namespace Norvane::Framework::Analytics::Events {

/// "ad_complete": screen, placement id and the session and lifetime counts.
class OnAnalyticsAdComplete : public AnalyticsEvent<OnAnalyticsAdComplete> {
public:
    OnAnalyticsAdComplete(OptionalString screen, OptionalString placementId, int adsCompletedSession, int adsCompletedLifeTime);

    const OptionalString& Screen() const { return screen_; }
    const OptionalString& PlacementId() const { return placementId_; }
    int AdsCompletedSession() const { return session_; }
    int AdsCompletedLifeTime() const { return lifeTime_; }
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
