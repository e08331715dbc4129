#pragma once
// Marker base of the typed events that travel through the event manager.

namespace Norvane::Framework {

/// A typed event is a small value record deriving from IEvent; handlers take it by const reference.
struct IEvent {};

}  // namespace Norvane::Framework
