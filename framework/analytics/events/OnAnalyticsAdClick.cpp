#include "framework/analytics/events/OnAnalyticsAdClick.h"

#include "framework/analytics/EventStrings.h"

namespace Norvane::Framework::Analytics::Events {

OnAnalyticsAdClick::OnAnalyticsAdClick(OptionalString screen, OptionalString placementId, int adsClickedSession, int adsClickedLifeTime)
    : screen_(std::move(screen)),
      placementId_(std::move(placementId)),
      session_(adsClickedSession),
      lifeTime_(adsClickedLifeTime),
      data_(std::make_shared<ParameterMap>()) {
    data_->Add(EventStrings::ATTR_SCREEN, ToValue(screen_));
    data_->Add(EventStrings::ATTR_PLACEMENT_ID, ToValue(placementId_));
    data_->Add(EventStrings::ATTR_ADS_SESSION, session_);
    data_->Add(EventStrings::ATTR_ADS_LIFETIME, lifeTime_);
}

std::string OnAnalyticsAdClick::EventName() const { return EventStrings::EVENT_AD_CLICK; }

}  // namespace Norvane::Framework::Analytics::Events
