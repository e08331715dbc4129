/*
 * Builds the report for a starting level or round, combining progression, reason and currency
 * figures in one map filled at construction.
 */
#include "framework/analytics/events/OnAnalyticsMatchStart.h"

#include "framework/analytics/EventStrings.h"

namespace Norvane::Framework::Analytics::Events {

OnAnalyticsMatchStart::OnAnalyticsMatchStart(ProgressionType progressionType, int progression, OptionalString reason,
                                             OptionalString currencyType, int currencyTotal, int currencyCollected)
    : progression_(progression),
      reason_(std::move(reason)),
      currencyType_(std::move(currencyType)),
      currencyTotal_(currencyTotal),
      currencyCollected_(currencyCollected),
      data_(std::make_shared<ParameterMap>()) {
    // One of two keys is used, never both: Level with progression 3 gives ATTR_LEVEL = 3, Rounds
    // gives ATTR_ROUNDS = 3. A reader must look for either.
    data_->Add(progressionType == ProgressionType::Level ? EventStrings::ATTR_LEVEL : EventStrings::ATTR_ROUNDS,
               progression_);
    data_->Add(EventStrings::ATTR_REASON, ToValue(reason_));
    // The currency entries are added even if the type is missing or the amounts are 0.
    data_->Add(EventStrings::ATTR_CURRENCY_TYPE, ToValue(currencyType_));
    data_->Add(EventStrings::ATTR_CURRENCY_TOTAL, currencyTotal_);
    data_->Add(EventStrings::ATTR_CURRENCY_COLLECTED, currencyCollected_);
}

std::string OnAnalyticsMatchStart::EventName() const { return EventStrings::EVENT_MATCH_START; }

}  // namespace Norvane::Framework::Analytics::Events
