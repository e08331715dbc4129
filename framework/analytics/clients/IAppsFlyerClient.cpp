/*
 * Stands in for the AppsFlyer service by appending one record per call, with the method's name and
 * arguments, to its recorder. Nothing is checked or held back, so the record shows the calls in
 * the order the caller made them.
 */
#include "framework/analytics/clients/IAppsFlyerClient.h"

#include "framework/utils/StringUtils.h"

namespace Norvane::Framework::Analytics {
using nlohmann::ordered_json;

void RecordingAppsFlyerClient::SetIsDebug(bool isDebug) {
    recorder_.AppendCall("SetIsDebug", {{"isDebug", isDebug}});
}

void RecordingAppsFlyerClient::SetCustomerUserId(const std::string& id) {
    recorder_.AppendCall("SetCustomerUserId", {{"id", id}});
}

void RecordingAppsFlyerClient::SetCurrencyCode(const std::string& currencyCode) {
    recorder_.AppendCall("SetCurrencyCode", {{"currencyCode", currencyCode}});
}

void RecordingAppsFlyerClient::InitSDK(const std::string& devKey, const std::string& appId) {
    // Eight characters of the hash are enough to tell whether two runs used the same key. An empty
    // key is recorded as an empty text instead of the hash of nothing, so a missing key stays
    // visible.
    const std::string fingerprint =
        devKey.empty() ? "" : Utils::StringUtils::sha256_hash(devKey).substr(0, 8);
    recorder_.AppendCall("InitSDK", {{"devKeySha256", fingerprint}, {"appId", appId}});
}

void RecordingAppsFlyerClient::StartSDK() {
    recorder_.AppendCall("StartSDK");
}

void RecordingAppsFlyerClient::SendEvent(const std::string& eventName,
                                         const Utils::StringValuedMap& eventValues) {
    // Starts as an object, because a default JSON value would be recorded as null when the event
    // has no values.
    ordered_json values = ordered_json::object();
    for (const auto& [key, value] : eventValues) values[key] = value;
    recorder_.AppendCall("SendEvent", {{"eventName", eventName}, {"eventValues", values}});
}

}  // namespace Norvane::Framework::Analytics
