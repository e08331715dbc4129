/*
 * Records each client call as a JSON line and imitates an asynchronous start-up. Init stores the
 * callback and arms a frame countdown; Tick runs it down, marks the client initialized and fires
 * the callback. App events are recorded whether or not that has happened yet.
 */
#include "framework/analytics/clients/IFacebookClient.h"

namespace Norvane::Framework::Analytics {
using nlohmann::ordered_json;

namespace {
ordered_json ToJson(const ParameterValue& value) {
    return std::visit(
        [](const auto& v) -> ordered_json {
            if constexpr (std::is_same_v<std::decay_t<decltype(v)>, EmptyValue>) {
                // A parameter without a value stays in the line as JSON null.
                return nullptr;
            } else {
                return v;
            }
        },
        value);
}
}  // namespace

void RecordingFacebookClient::Init(std::function<void()> onInitComplete) {
    recorder_.AppendCall("Init");
    onInitComplete_ = std::move(onInitComplete);
    framesLeft_ = initFrames_;
}

void RecordingFacebookClient::Tick() {
    // A negative count means idle. Armed with 3, the third Tick completes; armed with 0, the first
    // does.
    if (framesLeft_ < 0 || --framesLeft_ > 0) return;
    framesLeft_ = -1;
    initialized_ = true;
    recorder_.Append(ordered_json{{"notice", "InitComplete"}});
    // Runs last, so the callback already sees IsInitialized() as true and may call Init again. An
    // empty callback is skipped.
    if (auto done = std::move(onInitComplete_)) done();
}

void RecordingFacebookClient::ActivateApp() {
    recorder_.AppendCall("ActivateApp");
}

void RecordingFacebookClient::LogAppEvent(const std::string& logEvent, std::optional<float> valueToSum,
                                          const ParameterMap& parameters) {
    ordered_json params = ordered_json::object();
    for (const auto& [key, value] : parameters) params[key] = ToJson(value);
    recorder_.AppendCall("LogAppEvent",
                         {{"logEvent", logEvent},
                          {"valueToSum", valueToSum ? ordered_json(*valueToSum) : ordered_json(nullptr)},
                          {"parameters", params}});
}

}  // namespace Norvane::Framework::Analytics
