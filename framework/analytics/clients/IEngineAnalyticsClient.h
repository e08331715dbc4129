#pragma once
// The engine maker's analytics service, as far as the framework drives it.
#include <memory>

#include "framework/analytics/clients/JsonLinesRecorder.h"

namespace Norvane::Framework::Analytics {

/// Start-up switches of the engine maker's analytics service; no reports are submitted through it.
class IEngineAnalyticsClient {
public:
    virtual ~IEngineAnalyticsClient() = default;
    virtual void SetInitializeOnStartup(bool enabled) = 0;
    virtual void SetEnabled(bool enabled) = 0;
    virtual void SetDeviceStatsEnabled(bool enabled) = 0;
    virtual void ResumeInitialization() = 0;
};

/// Records each call in analytics/engine.jsonl.
class RecordingEngineAnalyticsClient : public IEngineAnalyticsClient {
public:
    void SetInitializeOnStartup(bool enabled) override;
    void SetEnabled(bool enabled) override;
    void SetDeviceStatsEnabled(bool enabled) override;
    void ResumeInitialization() override;

private:
    JsonLinesRecorder recorder_{"engine"};
};

}  // namespace Norvane::Framework::Analytics
