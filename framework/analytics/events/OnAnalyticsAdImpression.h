/*
 * Holds an ad impression both as typed fields and as a parameter map built from them in the
 * constructor. The fields stay fixed, while the map is shared between copies and can still gain
 * entries.
 */
#pragma once
// Report of an ad impression with its revenue.
#include "framework/analytics/events/IAnalyticsEvent.h"

namespace Norvane::Framework::Analytics::Events {

/// An impression under a caller-given event name: revenue, currency, precision, placement and ad unit.
class OnAnalyticsAdImpression : public AnalyticsEvent<OnAnalyticsAdImpression> {
public:
    OnAnalyticsAdImpression(std::string eventName, double publisherRevenue, OptionalString currency,
                            OptionalString precision, OptionalString networkPlacementId, OptionalString adUnitName);

    double PublisherRevenue() const { return publisherRevenue_; }
    const OptionalString& Currency() const { return currency_; }
    const OptionalString& Precision() const { return precision_; }
    const OptionalString& NetworkPlacementId() const { return networkPlacementId_; }
    const OptionalString& AdUnitName() const { return adUnitName_; }
    // Returns the caller's name, unlike the reports that have a fixed one.
    std::string EventName() const override { return eventName_; }
    // The reference is const, but the map it points to may still be extended through it.
    const SharedParameterMap& DataAsDictionary() const override { return data_; }

private:
    double publisherRevenue_;
    OptionalString currency_;
    OptionalString precision_;
    OptionalString networkPlacementId_;
    OptionalString adUnitName_;
    std::string eventName_;
    SharedParameterMap data_;
};

}  // namespace Norvane::Framework::Analytics::Events
