#include "framework/analytics/clients/IEngineAnalyticsClient.h"

namespace Norvane::Framework::Analytics {
using nlohmann::ordered_json;

namespace {
ordered_json Call(const char* name) { return ordered_json{{"call", name}}; }
}  // namespace

void RecordingEngineAnalyticsClient::SetInitializeOnStartup(bool enabled) {
    auto line = Call("SetInitializeOnStartup");
    line["enabled"] = enabled;
    recorder_.Append(line);
}

void RecordingEngineAnalyticsClient::SetEnabled(bool enabled) {
    auto line = Call("SetEnabled");
    line["enabled"] = enabled;
    recorder_.Append(line);
}

void RecordingEngineAnalyticsClient::SetDeviceStatsEnabled(bool enabled) {
    auto line = Call("SetDeviceStatsEnabled");
    line["enabled"] = enabled;
    recorder_.Append(line);
}

void RecordingEngineAnalyticsClient::ResumeInitialization() { recorder_.Append(Call("ResumeInitialization")); }

}  // namespace Norvane::Framework::Analytics
