/*
 * Wraps a caller's map as a report, replacing a null pointer with an empty map so
 * DataAsDictionary() never yields null.
 */
#include "framework/analytics/events/OnAnalyticsCustomEvent.h"

namespace Norvane::Framework::Analytics::Events {

OnAnalyticsCustomEvent::OnAnalyticsCustomEvent(std::string eventName, SharedParameterMap eventData)
    : eventName_(std::move(eventName)), data_(eventData ? std::move(eventData) : std::make_shared<ParameterMap>()) {}

}  // namespace Norvane::Framework::Analytics::Events
