#pragma once
// The application is quitting.
#include "framework/IEvent.h"

namespace Norvane::Framework::Utils::Events {

/// Sent once when the application quits.
struct ApplicationQuitEvent : IEvent {};

}  // namespace Norvane::Framework::Utils::Events
