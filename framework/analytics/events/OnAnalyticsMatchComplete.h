#pragma once
// Report of a level or round ending.
#include "framework/analytics/events/IAnalyticsEvent.h"

namespace Norvane::Framework::Analytics::Events {

/// "match_complete": progression, reason ("win", "lose", "quit") and score.
class OnAnalyticsMatchComplete : public AnalyticsEvent<OnAnalyticsMatchComplete> {
public:
    enum class ProgressionType : int32_t { Rounds = 0, Level = 1 };

    OnAnalyticsMatchComplete(ProgressionType progressionType, int progression, OptionalString reason, int score);

    int Progression() const { return progression_; }
    const OptionalString& Reason() const { return reason_; }
    int Score() const { return score_; }
    std::string EventName() const override;
    const SharedParameterMap& DataAsDictionary() const override { return data_; }

private:
    int progression_;
    OptionalString reason_;
    int score_;
    SharedParameterMap data_;
};

}  // namespace Norvane::Framework::Analytics::Events
