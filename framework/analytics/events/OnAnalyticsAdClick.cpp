/*
 * Names the ad click report and passes its counts to the shared base, which builds the parameter
 * map once, at construction; copies of the report then share that map.
 */
#include "framework/analytics/events/OnAnalyticsAdClick.h"

#include "framework/analytics/EventStrings.h"

namespace Norvane::Framework::Analytics::Events {

OnAnalyticsAdClick::OnAnalyticsAdClick(OptionalString screen, OptionalString placementId,
                                       int adsClickedSession, int adsClickedLifeTime)
    : AdCountsEvent(std::move(screen), std::move(placementId), adsClickedSession, adsClickedLifeTime) {}

std::string OnAnalyticsAdClick::EventName() const {
    return EventStrings::EVENT_AD_CLICK;
}

}  // namespace Norvane::Framework::Analytics::Events
