/*
 * Turns each GameAnalytics call into one recorded line holding the call name and its arguments.
 * The calls keep no state between them, so no order is enforced: an event is recorded even before
 * Initialize. Overloads share one call name and differ only in the members they write.
 */
#include "framework/analytics/clients/IGameAnalyticsClient.h"

namespace Norvane::Framework::Analytics {
const char* ToString(GAProgressionStatus status) {
    switch (status) {
        case GAProgressionStatus::Start:
            return "Start";
        case GAProgressionStatus::Complete:
            return "Complete";
        case GAProgressionStatus::Fail:
            return "Fail";
        case GAProgressionStatus::Undefined:
            // Leaves the switch to share the final return, which also covers a value outside the
            // enum, such as one cast from an integer.
            break;
    }
    return "Undefined";
}

void RecordingGameAnalyticsClient::SetCustomId(const std::string& customId) {
    recorder_.AppendCall("SetCustomId", {{"customId", customId}});
}

void RecordingGameAnalyticsClient::Initialize() {
    recorder_.AppendCall("Initialize");
}

void RecordingGameAnalyticsClient::AddProgressionEvent(GAProgressionStatus status,
                                                       const std::string& progression01,
                                                       const std::string& progression02) {
    recorder_.AppendCall(
        "AddProgressionEvent",
        {{"status", ToString(status)}, {"progression01", progression01}, {"progression02", progression02}});
}

// Same call name as the overload without a score; a reader tells them apart by the "score" member,
// which is present even when the score is 0.
void RecordingGameAnalyticsClient::AddProgressionEvent(GAProgressionStatus status,
                                                       const std::string& progression01,
                                                       const std::string& progression02, int score) {
    recorder_.AppendCall("AddProgressionEvent", {{"status", ToString(status)},
                                                 {"progression01", progression01},
                                                 {"progression02", progression02},
                                                 {"score", score}});
}

void RecordingGameAnalyticsClient::AddDesignEvent(const std::string& eventId, float eventValue) {
    recorder_.AppendCall("AddDesignEvent", {{"eventId", eventId}, {"value", eventValue}});
}

// Leaves "value" out entirely instead of writing 0, so an event without a value stays distinct
// from one whose value is 0.
void RecordingGameAnalyticsClient::AddDesignEvent(const std::string& eventId) {
    recorder_.AppendCall("AddDesignEvent", {{"eventId", eventId}});
}

}  // namespace Norvane::Framework::Analytics
