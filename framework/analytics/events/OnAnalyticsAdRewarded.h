#pragma once
// Report of a rewarded ad granting its reward.
#include "framework/analytics/events/IAnalyticsEvent.h"

namespace Norvane::Framework::Analytics::Events {

/// "ad_rewarded": its map carries only the screen; the placement id is a field.
class OnAnalyticsAdRewarded : public AnalyticsEvent<OnAnalyticsAdRewarded> {
public:
    OnAnalyticsAdRewarded(OptionalString screen, OptionalString placementId);

    const OptionalString& Screen() const { return screen_; }
    const OptionalString& PlacementId() const { return placementId_; }
    std::string EventName() const override;
    const SharedParameterMap& DataAsDictionary() const override { return data_; }

private:
    OptionalString screen_;
    OptionalString placementId_;
    SharedParameterMap data_;
};

}  // namespace Norvane::Framework::Analytics::Events
