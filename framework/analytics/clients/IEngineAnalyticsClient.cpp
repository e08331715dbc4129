/*
 * Records the start-up switches instead of driving a real service. No state is kept between calls,
 * so repeated or contradictory settings each leave their own record.
 */
#include "framework/analytics/clients/IEngineAnalyticsClient.h"

namespace Norvane::Framework::Analytics {

void RecordingEngineAnalyticsClient::SetInitializeOnStartup(bool enabled) {
    recorder_.AppendCall("SetInitializeOnStartup", {{"enabled", enabled}});
}

void RecordingEngineAnalyticsClient::SetEnabled(bool enabled) {
    recorder_.AppendCall("SetEnabled", {{"enabled", enabled}});
}

void RecordingEngineAnalyticsClient::SetDeviceStatsEnabled(bool enabled) {
    recorder_.AppendCall("SetDeviceStatsEnabled", {{"enabled", enabled}});
}

// Takes no arguments, so the record holds the call's name alone; its place after the switch
// records shows the settings in force.
void RecordingEngineAnalyticsClient::ResumeInitialization() {
    recorder_.AppendCall("ResumeInitialization");
}

}  // namespace Norvane::Framework::Analytics
