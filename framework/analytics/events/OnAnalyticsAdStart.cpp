/*
 * Names the ad start report and forwards its counts to the shared base, whose constructor builds
 * the map, so later changes to the caller's counters don't reach it.
 */
#include "framework/analytics/events/OnAnalyticsAdStart.h"

#include "framework/analytics/EventStrings.h"

namespace Norvane::Framework::Analytics::Events {

OnAnalyticsAdStart::OnAnalyticsAdStart(OptionalString screen, OptionalString placementId,
                                       int adsStartedSession, int adsStartedLifeTime)
    : AdCountsEvent(std::move(screen), std::move(placementId), adsStartedSession, adsStartedLifeTime) {}

std::string OnAnalyticsAdStart::EventName() const {
    return EventStrings::EVENT_AD_START;
}

}  // namespace Norvane::Framework::Analytics::Events
