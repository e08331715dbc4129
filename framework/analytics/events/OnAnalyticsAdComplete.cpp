#include "framework/analytics/events/OnAnalyticsAdComplete.h"

#include "framework/analytics/EventStrings.h"

namespace Norvane::Framework::Analytics::Events {

OnAnalyticsAdComplete::OnAnalyticsAdComplete(OptionalString screen, OptionalString placementId, int adsCompletedSession, int adsCompletedLifeTime)
    : screen_(std::move(screen)),
      placementId_(std::move(placementId)),
      session_(adsCompletedSession),
      lifeTime_(adsCompletedLifeTime),
      data_(std::make_shared<ParameterMap>()) {
    data_->Add(EventStrings::ATTR_SCREEN, ToValue(screen_));
    data_->Add(EventStrings::ATTR_PLACEMENT_ID, ToValue(placementId_));
    data_->Add(EventStrings::ATTR_ADS_SESSION, session_);
    data_->Add(EventStrings::ATTR_ADS_LIFETIME, lifeTime_);
}

std::string OnAnalyticsAdComplete::EventName() const { return EventStrings::EVENT_AD_COMPLETE; }

}  // namespace Norvane::Framework::Analytics::Events
