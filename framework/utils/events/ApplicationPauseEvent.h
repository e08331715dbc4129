#pragma once
// The application went to the background or came back.
#include "framework/IEvent.h"

namespace Norvane::Framework::Utils::Events {

/// Paused is true when the application goes to the background, false when it returns.
struct ApplicationPauseEvent : IEvent {
    explicit ApplicationPauseEvent(bool paused) : paused_(paused) {}
    bool Paused() const { return paused_; }

private:
    bool paused_;
};

}  // namespace Norvane::Framework::Utils::Events
