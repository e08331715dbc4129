#include "framework/analytics/clients/IGameAnalyticsClient.h"

namespace Norvane::Framework::Analytics {
using nlohmann::ordered_json;

namespace {
ordered_json Call(const char* name) { return ordered_json{{"call", name}}; }
}  // namespace

const char* ToString(GAProgressionStatus status) {
    switch (status) {
        case GAProgressionStatus::Start: return "Start";
        case GAProgressionStatus::Complete: return "Complete";
        case GAProgressionStatus::Fail: return "Fail";
        case GAProgressionStatus::Undefined: break;
    }
    return "Undefined";
}

void RecordingGameAnalyticsClient::SetCustomId(const std::string& customId) {
    auto line = Call("SetCustomId");
    line["customId"] = customId;
    recorder_.Append(line);
}

void RecordingGameAnalyticsClient::Initialize() { recorder_.Append(Call("Initialize")); }

void RecordingGameAnalyticsClient::AddProgressionEvent(GAProgressionStatus status, const std::string& progression01,
                                                       const std::string& progression02) {
    auto line = Call("AddProgressionEvent");
    line["status"] = ToString(status);
    line["progression01"] = progression01;
    line["progression02"] = progression02;
    recorder_.Append(line);
}

void RecordingGameAnalyticsClient::AddProgressionEvent(GAProgressionStatus status, const std::string& progression01,
                                                       const std::string& progression02, int score) {
    auto line = Call("AddProgressionEvent");
    line["status"] = ToString(status);
    line["progression01"] = progression01;
    line["progression02"] = progression02;
    line["score"] = score;
    recorder_.Append(line);
}

void RecordingGameAnalyticsClient::AddDesignEvent(const std::string& eventId, float eventValue) {
    auto line = Call("AddDesignEvent");
    line["eventId"] = eventId;
    line["value"] = eventValue;
    recorder_.Append(line);
}

void RecordingGameAnalyticsClient::AddDesignEvent(const std::string& eventId) {
    auto line = Call("AddDesignEvent");
    line["eventId"] = eventId;
    recorder_.Append(line);
}

}  // namespace Norvane::Framework::Analytics
