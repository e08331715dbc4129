#include "framework/analytics/clients/IAppsFlyerClient.h"

#include "framework/utils/StringUtils.h"

namespace Norvane::Framework::Analytics {
using nlohmann::ordered_json;

namespace {
ordered_json Call(const char* name) { return ordered_json{{"call", name}}; }
}  // namespace

void RecordingAppsFlyerClient::SetIsDebug(bool isDebug) {
    auto line = Call("SetIsDebug");
    line["isDebug"] = isDebug;
    recorder_.Append(line);
}

void RecordingAppsFlyerClient::SetCustomerUserId(const std::string& id) {
    auto line = Call("SetCustomerUserId");
    line["id"] = id;
    recorder_.Append(line);
}

void RecordingAppsFlyerClient::SetCurrencyCode(const std::string& currencyCode) {
    auto line = Call("SetCurrencyCode");
    line["currencyCode"] = currencyCode;
    recorder_.Append(line);
}

void RecordingAppsFlyerClient::InitSDK(const std::string& devKey, const std::string& appId) {
    auto line = Call("InitSDK");
    line["devKeySha256"] = devKey.empty() ? "" : Utils::StringUtils::sha256_hash(devKey).substr(0, 8);
    line["appId"] = appId;
    recorder_.Append(line);
}

void RecordingAppsFlyerClient::StartSDK() { recorder_.Append(Call("StartSDK")); }

void RecordingAppsFlyerClient::SendEvent(const std::string& eventName, const Utils::StringValuedMap& eventValues) {
    auto line = Call("SendEvent");
    line["eventName"] = eventName;
    ordered_json values = ordered_json::object();
    for (const auto& [key, value] : eventValues) values[key] = value;
    line["eventValues"] = values;
    recorder_.Append(line);
}

}  // namespace Norvane::Framework::Analytics
