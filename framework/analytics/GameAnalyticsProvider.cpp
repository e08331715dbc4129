/*
 * Turns each report into at most one GameAnalytics event. Send checks for match start and match
 * completion first and makes progression events of them; from any other report WantedParameter
 * picks one key and value, and SendDesignEvent builds the event from these. Reports that yield no
 * usable value are dropped without a log line.
 */
#include "framework/analytics/GameAnalyticsProvider.h"

#include <optional>

#include "engine/core/Format.h"
#include "engine/platform/ApplicationInfo.h"
#include "framework/analytics/EventStrings.h"
#include "framework/analytics/events/OnAnalyticsAdClick.h"
#include "framework/analytics/events/OnAnalyticsAdComplete.h"
#include "framework/analytics/events/OnAnalyticsAdImpression.h"
#include "framework/analytics/events/OnAnalyticsAdRewarded.h"
#include "framework/analytics/events/OnAnalyticsAdStart.h"
#include "framework/analytics/events/OnAnalyticsMatchComplete.h"
#include "framework/analytics/events/OnAnalyticsMatchCompleteCurrency.h"
#include "framework/analytics/events/OnAnalyticsMatchStart.h"
#include "framework/utils/DictionaryExtensions.h"
#include "framework/utils/ObjectExtensions.h"

namespace Norvane::Framework::Analytics {
using namespace Events;
using Utils::ObjectExtensions;

namespace {
// Pads with zeros to at least five digits: 7 becomes "00007", while 123456 keeps its six. The
// padding makes levels up to 99999 sort as text in numeric order.
std::string FiveDigits(int progression) {
    return Engine::Format("%05d", progression);
}

// The key and value that SendDesignEvent joins to the event name.
struct Wanted {
    std::string key;
    ParameterValue value;
};

// The one parameter a non-match report contributes, if any.
std::optional<Wanted> WantedParameter(const IAnalyticsEvent& data) {
    // The typed cases come first because they name the parameter to keep however many the report
    // carries; the count of parameters matters only to report types not listed here.
    if (const auto* e = dynamic_cast<const OnAnalyticsMatchCompleteCurrency*>(&data))
        return Wanted{EventStrings::ATTR_CURRENCY_COLLECTED, e->CurrencyCollected()};
    // The four ad cases share the key "screen", so their ids differ by event name and placement
    // only.
    if (const auto* e = dynamic_cast<const OnAnalyticsAdStart*>(&data))
        return Wanted{EventStrings::ATTR_SCREEN, ToValue(e->PlacementId())};
    if (const auto* e = dynamic_cast<const OnAnalyticsAdComplete*>(&data))
        return Wanted{EventStrings::ATTR_SCREEN, ToValue(e->PlacementId())};
    if (const auto* e = dynamic_cast<const OnAnalyticsAdRewarded*>(&data))
        return Wanted{EventStrings::ATTR_SCREEN, ToValue(e->PlacementId())};
    if (const auto* e = dynamic_cast<const OnAnalyticsAdClick*>(&data))
        return Wanted{EventStrings::ATTR_SCREEN, ToValue(e->PlacementId())};
    // Impressions are told apart by ad unit, not by placement.
    if (const auto* e = dynamic_cast<const OnAnalyticsAdImpression*>(&data))
        return Wanted{EventStrings::ATTR_AD_ADUNIT_NAME, ToValue(e->AdUnitName())};
    const auto& map = *data.DataAsDictionary();
    // A type not listed above is forwarded only when its choice is unambiguous: one parameter is
    // taken as it is, while none or several give no event.
    if (map.Count() == 1) return Wanted{map.front().first, map.front().second};
    return std::nullopt;
}
}  // namespace

GameAnalyticsProvider::GameAnalyticsProvider(bool enableDebug, std::shared_ptr<IGameAnalyticsClient> client)
    : log_("[GameAnalyticsProvider] ", enableDebug), client_(std::move(client)) {}

void GameAnalyticsProvider::Init(const std::string& customUserId) {
    log_("Initializing with user id: " + customUserId);
    // The user id is handed over before Initialize, so that the client starts with it already set.
    client_->SetCustomId(customUserId);
    client_->Initialize();
    initialized_ = true;
}

void GameAnalyticsProvider::Send(const IAnalyticsEvent& data) {
    // Used as the first progression part in both match events, which keeps the results of
    // different application versions apart.
    const std::string& version = Engine::ApplicationInfo::Version();
    if (const auto* start = dynamic_cast<const OnAnalyticsMatchStart*>(&data)) {
        client_->AddProgressionEvent(GAProgressionStatus::Start, version, FiveDigits(start->Progression()));
        return;
    }
    if (const auto* complete = dynamic_cast<const OnAnalyticsMatchComplete*>(&data)) {
        // Only "lose" and "quit" are singled out; "win" and any unknown reason count as Complete.
        const GAProgressionStatus status = complete->Reason() == EventStrings::MATCH_END_LOSE   ? GAProgressionStatus::Fail
                                           : complete->Reason() == EventStrings::MATCH_END_QUIT ? GAProgressionStatus::Undefined
                                                                                                : GAProgressionStatus::Complete;
        // Unlike the start event, this one also carries the score.
        client_->AddProgressionEvent(status, version, FiveDigits(complete->Progression()), complete->Score());
        return;
    }
    const auto wanted = WantedParameter(data);
    // A typed case can still hold an empty value, for instance a placement that was never given,
    // so both checks are needed.
    if (!wanted || IsEmptyValue(wanted->value)) return;
    SendDesignEvent(data.EventName(), wanted->key, wanted->value);
}

void GameAnalyticsProvider::SendDesignEvent(const std::string& name, const std::string& key,
                                            const ParameterValue& value) {
    int i = 0;
    float f = 0;
    std::string s;
    bool b = false;
    // Numbers travel as the event's amount and stay out of the id: 25 collected in
    // match_complete_currency gives "match_complete_currency_currency_collected" with amount 25.
    // Text and booleans have no amount, so they become the last part of the id.
    if (ObjectExtensions::TryGetIntValue(value, i) || ObjectExtensions::TryGetFloatValue(value, f)) {
        const std::string id = name + "_" + key;
        // Asked again because the condition above doesn't tell which of the two reads succeeded.
        const bool isInt = ObjectExtensions::TryGetIntValue(value, i);
        // The amount is a float, so integers beyond 16777216 may be rounded; the log line prints
        // the exact integer.
        const float amount = isInt ? static_cast<float>(i) : f;
        log_("Sending " + id + " with value " + (isInt ? std::to_string(i) : Utils::DictionaryExtensions::ToText(value)));
        client_->AddDesignEvent(id, amount);
    } else if (ObjectExtensions::TryGetStringValue(value, s)) {
        // Every distinct text makes its own event id: ad_start at placement "shop" becomes
        // "ad_start_screen_shop".
        const std::string id = name + "_" + key + "_" + s;
        log_("Sending " + id);
        client_->AddDesignEvent(id);
    } else if (ObjectExtensions::TryGetBooleanValue(value, b)) {
        // Spelled with a capital, "True" or "False"; these words are part of the event id.
        const std::string id = name + "_" + key + "_" + (b ? "True" : "False");
        log_("Sending " + id);
        client_->AddDesignEvent(id);
    }
}

}  // namespace Norvane::Framework::Analytics
