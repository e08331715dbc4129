#pragma once
// The AppsFlyer client as the framework uses it.
#include <string>

#include "framework/analytics/clients/JsonLinesRecorder.h"
#include "framework/utils/DictionaryExtensions.h"

namespace Norvane::Framework::Analytics {

/// Set-up calls, start and events with string values.
class IAppsFlyerClient {
public:
    virtual ~IAppsFlyerClient() = default;
    virtual void SetIsDebug(bool isDebug) = 0;
    virtual void SetCustomerUserId(const std::string& id) = 0;
    virtual void SetCurrencyCode(const std::string& currencyCode) = 0;
    virtual void InitSDK(const std::string& devKey, const std::string& appId) = 0;
    virtual void StartSDK() = 0;
    virtual void SendEvent(const std::string& eventName, const Utils::StringValuedMap& eventValues) = 0;
};

/// Records each call in analytics/appsflyer.jsonl. The developer key is recorded only as a short
/// fingerprint, never in the clear.
class RecordingAppsFlyerClient : public IAppsFlyerClient {
public:
    void SetIsDebug(bool isDebug) override;
    void SetCustomerUserId(const std::string& id) override;
    void SetCurrencyCode(const std::string& currencyCode) override;
    void InitSDK(const std::string& devKey, const std::string& appId) override;
    void StartSDK() override;
    void SendEvent(const std::string& eventName, const Utils::StringValuedMap& eventValues) override;

private:
    JsonLinesRecorder recorder_{"appsflyer"};
};

}  // namespace Norvane::Framework::Analytics
