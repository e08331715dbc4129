#pragma once
// What the ad started, completed and clicked reports have in common.
#include "framework/analytics/events/IAnalyticsEvent.h"

namespace Norvane::Framework::Analytics::Events {

/// The map of an ad report: screen, placement id, then the session and lifetime counts.
SharedParameterMap AdCountsParameters(const OptionalString& screen, const OptionalString& placementId,
                                      int session, int lifeTime);

/// Base of an ad report that carries a screen, a placement id and the session and lifetime counts of
/// that kind of ad; the concrete report names the counts and the event.
template <typename Derived>
class AdCountsEvent : public AnalyticsEvent<Derived> {
public:
    const OptionalString& Screen() const { return screen_; }
    const OptionalString& PlacementId() const { return placementId_; }
    const SharedParameterMap& DataAsDictionary() const override { return data_; }

protected:
    AdCountsEvent(OptionalString screen, OptionalString placementId, int session, int lifeTime)
        : screen_(std::move(screen)),
          placementId_(std::move(placementId)),
          session_(session),
          lifeTime_(lifeTime),
          data_(AdCountsParameters(screen_, placementId_, session_, lifeTime_)) {}

    int Session() const { return session_; }
    int LifeTime() const { return lifeTime_; }

private:
    OptionalString screen_;
    OptionalString placementId_;
    int session_;
    int lifeTime_;
    SharedParameterMap data_;
};

}  // namespace Norvane::Framework::Analytics::Events
