#pragma once
// Report of the currency a finished match earned.
#include "framework/analytics/events/IAnalyticsEvent.h"

namespace Norvane::Framework::Analytics::Events {

/// "match_complete_currency": currency type, total and collected amount.
class OnAnalyticsMatchCompleteCurrency : public AnalyticsEvent<OnAnalyticsMatchCompleteCurrency> {
public:
    OnAnalyticsMatchCompleteCurrency(OptionalString currencyType, int currencyTotal, int currencyCollected);

    const OptionalString& CurrencyType() const { return currencyType_; }
    int CurrencyTotal() const { return currencyTotal_; }
    int CurrencyCollected() const { return currencyCollected_; }
    std::string EventName() const override;
    const SharedParameterMap& DataAsDictionary() const override { return data_; }

private:
    OptionalString currencyType_;
    int currencyTotal_;
    int currencyCollected_;
    SharedParameterMap data_;
};

}  // namespace Norvane::Framework::Analytics::Events
