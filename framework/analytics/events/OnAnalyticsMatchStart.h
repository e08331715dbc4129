/*
 * Holds a match start as typed fields plus the map built from them. The fields never change after
 * construction, while the map is shared by copies and may gain entries that the getters don't
 * show.
 */
#pragma once
// Report of a level or round starting.
#include "framework/analytics/events/IAnalyticsEvent.h"

namespace Norvane::Framework::Analytics::Events {

/// "match_start": progression, reason and the currency at the start.
class OnAnalyticsMatchStart : public AnalyticsEvent<OnAnalyticsMatchStart> {
public:
    // Selects the map key for the progression. It is a separate type from the enum of the same
    // name in the match completion report, so the two don't convert implicitly.
    enum class ProgressionType : int32_t { Rounds = 0, Level = 1 };

    OnAnalyticsMatchStart(ProgressionType progressionType, int progression, OptionalString reason,
                          OptionalString currencyType, int currencyTotal, int currencyCollected);

    int Progression() const { return progression_; }
    const OptionalString& Reason() const { return reason_; }
    const OptionalString& CurrencyType() const { return currencyType_; }
    int CurrencyTotal() const { return currencyTotal_; }
    int CurrencyCollected() const { return currencyCollected_; }
    std::string EventName() const override;
    const SharedParameterMap& DataAsDictionary() const override { return data_; }

private:
    int progression_;
    OptionalString reason_;
    OptionalString currencyType_;
    int currencyTotal_;
    int currencyCollected_;
    SharedParameterMap data_;
};

}  // namespace Norvane::Framework::Analytics::Events
