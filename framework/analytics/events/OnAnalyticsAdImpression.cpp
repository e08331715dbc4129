/*
 * Builds the impression report, filling its map once from the stored fields. The event name comes
 * from the caller and stays outside the map.
 */
#include "framework/analytics/events/OnAnalyticsAdImpression.h"

#include "framework/analytics/EventStrings.h"

namespace Norvane::Framework::Analytics::Events {

OnAnalyticsAdImpression::OnAnalyticsAdImpression(std::string eventName, double publisherRevenue,
                                                 OptionalString currency, OptionalString precision,
                                                 OptionalString networkPlacementId, OptionalString adUnitName)
    : publisherRevenue_(publisherRevenue),
      currency_(std::move(currency)),
      precision_(std::move(precision)),
      networkPlacementId_(std::move(networkPlacementId)),
      adUnitName_(std::move(adUnitName)),
      eventName_(std::move(eventName)),
      data_(std::make_shared<ParameterMap>()) {
    // Reads the members, not the parameters, because the strings were moved from in the
    // initializer list. Revenue goes in as a double, and a missing string keeps its key with an
    // empty value.
    data_->Add(EventStrings::ATTR_FLOOR_REVENUE, publisherRevenue_);
    data_->Add(EventStrings::ATTR_CURRENCY, ToValue(currency_));
    data_->Add(EventStrings::ATTR_AD_ADUNIT_NAME, ToValue(adUnitName_));
    data_->Add(EventStrings::ATTR_AD_NETWORK_PLACEMENT_ID, ToValue(networkPlacementId_));
    data_->Add(EventStrings::ATTR_AD_PRECISION, ToValue(precision_));
}

}  // namespace Norvane::Framework::Analytics::Events
