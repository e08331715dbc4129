/*
 * Adapts the analytics provider interface to an AppsFlyer client. Init configures and starts the
 * client, and Send forwards each event by name with its parameters turned into strings. Init has
 * to come first, as it is what hands over the key and application id.
 */
#include "framework/analytics/AppsFlyerAnalyticsProvider.h"

#include "framework/utils/DictionaryExtensions.h"

namespace Norvane::Framework::Analytics {

AppsFlyerAnalyticsProvider::AppsFlyerAnalyticsProvider(bool enableLog, std::string appId, std::string devKey,
                                                       std::string currencyCode, bool isDebug,
                                                       std::shared_ptr<IAppsFlyerClient> client)
    : log_("[AppsFlyerAnalyticsProvider] ", enableLog),
      _appId(std::move(appId)),
      _devKey(std::move(devKey)),
      _currencyCode(std::move(currencyCode)),
      _isDebug(isDebug),
      client_(std::move(client)) {}

void AppsFlyerAnalyticsProvider::Init(const std::string& customUserId) {
    log_("Initializing with user id: " + customUserId);
    // Debug mode, user id and currency are set before the SDK starts, so they are in place from
    // its first activity.
    client_->SetIsDebug(_isDebug);
    client_->SetCustomerUserId(customUserId);
    client_->SetCurrencyCode(_currencyCode);
    client_->InitSDK(_devKey, _appId);
    client_->StartSDK();
    // Set last, after the start call returns; no reply from the service is awaited.
    initialized_ = true;
}

void AppsFlyerAnalyticsProvider::Send(const Events::IAnalyticsEvent& data) {
    log_("OnAnalyticsCustomEvent | " + data.EventName());
    client_->SendEvent(data.EventName(), Utils::DictionaryExtensions::ToStringValuedDictionary(*data.DataAsDictionary()));
}

}  // namespace Norvane::Framework::Analytics
