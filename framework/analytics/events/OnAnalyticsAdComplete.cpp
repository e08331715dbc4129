/*
 * Names the ad completion report and hands its counts to the shared base, which fills the
 * parameter map at construction, so the name is all that is added here.
 */
#include "framework/analytics/events/OnAnalyticsAdComplete.h"

#include "framework/analytics/EventStrings.h"

namespace Norvane::Framework::Analytics::Events {

OnAnalyticsAdComplete::OnAnalyticsAdComplete(OptionalString screen, OptionalString placementId,
                                             int adsCompletedSession, int adsCompletedLifeTime)
    : AdCountsEvent(std::move(screen), std::move(placementId), adsCompletedSession, adsCompletedLifeTime) {}

std::string OnAnalyticsAdComplete::EventName() const {
    return EventStrings::EVENT_AD_COMPLETE;
}

}  // namespace Norvane::Framework::Analytics::Events
