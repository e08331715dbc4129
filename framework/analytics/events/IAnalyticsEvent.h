#pragma once
// The common face of every analytics report: its name and its shared parameter map.
#include <memory>
#include <optional>
#include <string>

#include "framework/IEvent.h"
#include "framework/analytics/ParameterMap.h"

namespace Norvane::Framework::Analytics::Events {

/// A string argument of a report that may be missing altogether.
using OptionalString = std::optional<std::string>;

/// The parameter value of an optional string: the string, or no value.
inline ParameterValue ToValue(const OptionalString& s) {
    return s ? ParameterValue(*s) : ParameterValue(EmptyValue{});
}

/// An analytics report. Copies share one map, so what the manager adds is seen by every copy.
class IAnalyticsEvent : public IEvent {
public:
    virtual ~IAnalyticsEvent() = default;
    virtual std::string EventName() const = 0;
    virtual const SharedParameterMap& DataAsDictionary() const = 0;
    /// A copy of the report (sharing its map), for the manager's pending queue.
    virtual std::shared_ptr<const IAnalyticsEvent> Copy() const = 0;
};

/// Gives a concrete report its Copy.
template <typename Derived>
class AnalyticsEvent : public IAnalyticsEvent {
public:
    std::shared_ptr<const IAnalyticsEvent> Copy() const override {
        return std::make_shared<Derived>(static_cast<const Derived&>(*this));
    }
};

}  // namespace Norvane::Framework::Analytics::Events
