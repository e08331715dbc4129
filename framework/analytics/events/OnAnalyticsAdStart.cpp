#include "framework/analytics/events/OnAnalyticsAdStart.h"

#include "framework/analytics/EventStrings.h"

namespace Norvane::Framework::Analytics::Events {

OnAnalyticsAdStart::OnAnalyticsAdStart(OptionalString screen, OptionalString placementId, int adsStartedSession, int adsStartedLifeTime)
    : screen_(std::move(screen)),
      placementId_(std::move(placementId)),
      session_(adsStartedSession),
      lifeTime_(adsStartedLifeTime),
      data_(std::make_shared<ParameterMap>()) {
    data_->Add(EventStrings::ATTR_SCREEN, ToValue(screen_));
    data_->Add(EventStrings::ATTR_PLACEMENT_ID, ToValue(placementId_));
    data_->Add(EventStrings::ATTR_ADS_SESSION, session_);
    data_->Add(EventStrings::ATTR_ADS_LIFETIME, lifeTime_);
}

std::string OnAnalyticsAdStart::EventName() const { return EventStrings::EVENT_AD_START; }

}  // namespace Norvane::Framework::Analytics::Events
