#pragma once
// The Facebook client as the framework uses it.
#include <functional>
#include <optional>
#include <string>

#include "framework/analytics/ParameterMap.h"
#include "framework/analytics/clients/JsonLinesRecorder.h"

namespace Norvane::Framework::Analytics {

/// Initialisation completes asynchronously: the completion notice arrives later, on the main thread,
/// from within Tick (which the main loop calls once per frame).
class IFacebookClient {
public:
    virtual ~IFacebookClient() = default;
    virtual bool IsInitialized() const = 0;
    virtual void Init(std::function<void()> onInitComplete) = 0;
    virtual void ActivateApp() = 0;
    virtual void LogAppEvent(const std::string& logEvent, std::optional<float> valueToSum,
                             const ParameterMap& parameters) = 0;
    /// Main-thread pump: delivers notices that became due.
    virtual void Tick() {}
};

/// Records each call in analytics/facebook.jsonl and completes Init `initFrames` ticks later.
class RecordingFacebookClient : public IFacebookClient {
public:
    explicit RecordingFacebookClient(int initFrames = 3) : initFrames_(initFrames) {}

    bool IsInitialized() const override { return initialized_; }
    void Init(std::function<void()> onInitComplete) override;
    void ActivateApp() override;
    void LogAppEvent(const std::string& logEvent, std::optional<float> valueToSum,
                     const ParameterMap& parameters) override;
    void Tick() override;

private:
    JsonLinesRecorder recorder_{"facebook"};
    int initFrames_;
    int framesLeft_ = -1;
    bool initialized_ = false;
    std::function<void()> onInitComplete_;
};

}  // namespace Norvane::Framework::Analytics
