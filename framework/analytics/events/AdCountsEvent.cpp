/*
 * Builds the parameter map shared by the ad reports that carry counts.
 */
#include "framework/analytics/events/AdCountsEvent.h"

#include "framework/analytics/EventStrings.h"

namespace Norvane::Framework::Analytics::Events {

SharedParameterMap AdCountsParameters(const OptionalString& screen, const OptionalString& placementId,
                                      int session, int lifeTime) {
    auto data = std::make_shared<ParameterMap>();
    // A missing string still adds its key, with an empty value, so the map has the same four keys
    // for each report.
    data->Add(EventStrings::ATTR_SCREEN, ToValue(screen));
    data->Add(EventStrings::ATTR_PLACEMENT_ID, ToValue(placementId));
    data->Add(EventStrings::ATTR_ADS_SESSION, session);
    data->Add(EventStrings::ATTR_ADS_LIFETIME, lifeTime);
    return data;
}

}  // namespace Norvane::Framework::Analytics::Events
