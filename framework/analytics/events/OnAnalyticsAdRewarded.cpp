/*
 * Builds the rewarded ad report, whose map receives the screen alone.
 */
#include "framework/analytics/events/OnAnalyticsAdRewarded.h"

#include "framework/analytics/EventStrings.h"

namespace Norvane::Framework::Analytics::Events {

OnAnalyticsAdRewarded::OnAnalyticsAdRewarded(OptionalString screen, OptionalString placementId)
    : screen_(std::move(screen)), placementId_(std::move(placementId)), data_(std::make_shared<ParameterMap>()) {
    // The placement id is left out of the map; code that needs it must read PlacementId().
    data_->Add(EventStrings::ATTR_SCREEN, ToValue(screen_));
}

std::string OnAnalyticsAdRewarded::EventName() const { return EventStrings::EVENT_AD_REWARDED; }

}  // namespace Norvane::Framework::Analytics::Events
