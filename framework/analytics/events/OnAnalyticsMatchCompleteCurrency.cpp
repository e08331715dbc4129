/*
 * Builds the report on a match's currency, copying the stored fields into a map that copies of the
 * report share.
 */
#include "framework/analytics/events/OnAnalyticsMatchCompleteCurrency.h"

#include "framework/analytics/EventStrings.h"

namespace Norvane::Framework::Analytics::Events {

OnAnalyticsMatchCompleteCurrency::OnAnalyticsMatchCompleteCurrency(OptionalString currencyType, int currencyTotal,
                                                                   int currencyCollected)
    : currencyType_(std::move(currencyType)),
      currencyTotal_(currencyTotal),
      currencyCollected_(currencyCollected),
      data_(std::make_shared<ParameterMap>()) {
    // A missing currency type keeps its key with an empty value, and both amounts are added even
    // when 0, so the three keys are present in each report.
    data_->Add(EventStrings::ATTR_CURRENCY_TYPE, ToValue(currencyType_));
    data_->Add(EventStrings::ATTR_CURRENCY_TOTAL, currencyTotal_);
    data_->Add(EventStrings::ATTR_CURRENCY_COLLECTED, currencyCollected_);
}

std::string OnAnalyticsMatchCompleteCurrency::EventName() const {
    return EventStrings::EVENT_MATCH_COMPLETE_CURRENCY;
}

}  // namespace Norvane::Framework::Analytics::Events
