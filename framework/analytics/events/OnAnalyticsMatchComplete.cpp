/*
 * Builds the report for a finished level or round, with its map filled at construction.
 */
#include "framework/analytics/events/OnAnalyticsMatchComplete.h"

#include "framework/analytics/EventStrings.h"

namespace Norvane::Framework::Analytics::Events {

OnAnalyticsMatchComplete::OnAnalyticsMatchComplete(ProgressionType progressionType, int progression,
                                                   OptionalString reason, int score)
    : progression_(progression), reason_(std::move(reason)), score_(score), data_(std::make_shared<ParameterMap>()) {
    // The progression type only picks the key and isn't stored: Level with progression 4 gives
    // ATTR_LEVEL = 4, and Rounds gives ATTR_ROUNDS = 4.
    data_->Add(progressionType == ProgressionType::Level ? EventStrings::ATTR_LEVEL : EventStrings::ATTR_ROUNDS,
               progression_);
    data_->Add(EventStrings::ATTR_REASON, ToValue(reason_));
    data_->Add(EventStrings::ATTR_SCORE, score_);
}

std::string OnAnalyticsMatchComplete::EventName() const { return EventStrings::EVENT_MATCH_COMPLETE; }

}  // namespace Norvane::Framework::Analytics::Events
