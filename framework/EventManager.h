#pragma once
// The one event manager implementation; it holds no data of its own (subscriptions are class-wide).
#include "framework/IEventManager.h"

namespace Norvane::Framework {

/// Created once by start-up and registered under IEventManager.
class EventManager : public IEventManager {
public:
    EventManager() = default;
};

}  // namespace Norvane::Framework
