#pragma once
// The framework's publish-subscribe hub: typed events (records deriving from IEvent) and simple events
// (members of an enumeration). Subscriptions are class-wide, so every event manager object shares them.
#include <algorithm>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Log.h"
#include "framework/Delegate.h"
#include "framework/IEvent.h"
#include "framework/utils/TypeName.h"

namespace Norvane::Framework {

/// Handler of a typed event `T`.
template <typename T>
using EventHandler = Delegate<const T&>;
/// Handler of a simple event.
using SimpleEventHandler = Delegate<>;

/// The class-wide handler chain of one typed event type.
template <typename T>
struct EventTypeHandler {
    // Never destroyed: services that outlive static destruction may still disconnect.
    static std::vector<EventHandler<T>>& handler() {
        static auto* chain = new std::vector<EventHandler<T>>();
        return *chain;
    }
};

/// The class-wide map from member of `E` to its handler chain.
template <typename E>
struct SimpleEventTypeHandler {
    static std::map<E, std::vector<SimpleEventHandler>>& SimpleEventMap() {
        static auto* map = new std::map<E, std::vector<SimpleEventHandler>>();
        return *map;
    }
};

/// The name of a simple event key: an `EventKeyName(E)` found next to the enumeration, else its number.
template <typename E>
std::string KeyName(E key) {
    if constexpr (requires { EventKeyName(key); }) {
        return std::string(EventKeyName(key));
    } else {
        return std::to_string(static_cast<std::underlying_type_t<E>>(key));
    }
}

/// The event manager's operations. They are templates and so not virtual: all state is class-wide, and
/// `EventManager` is the one implementation. Main thread only.
class IEventManager {
public:
    virtual ~IEventManager() = default;

    /// Appends `handler` to the chain of `T`, warning once per equal handler already there.
    template <typename T>
    void Connect(const EventHandler<T>& handler) {
        static_assert(std::is_base_of_v<IEvent, T>, "typed events derive from IEvent");
        auto& chain = EventTypeHandler<T>::handler();
        for (const auto& member : chain) {
            if (member == handler) {
                Engine::Log::Warning("Delegate " + handler.DisplayText() + " for event " + Utils::TypeName<T>() +
                                     " already connected to EventManager!");
            }
        }
        chain.push_back(handler);
    }

    /// Removes the last occurrence of `handler` from the chain of `T`, warning when it is not there.
    template <typename T>
    void Disconnect(const EventHandler<T>& handler) {
        auto& chain = EventTypeHandler<T>::handler();
        const auto it = std::find(chain.rbegin(), chain.rend(), handler);
        if (it == chain.rend()) {
            Engine::Log::Warning("Trying to remove " + handler.DisplayText() + " which is not connected to event " +
                                 Utils::TypeName<T>() + "!");
            return;
        }
        chain.erase(std::next(it).base());
    }

    /// Calls the handlers of `T` in connection order. A handler that throws stops the dispatch.
    template <typename T>
    void Send(const T& data) {
        static_assert(std::is_base_of_v<IEvent, T>, "typed events derive from IEvent");
        // Dispatch over a snapshot: a handler may connect or disconnect while the event is delivered.
        const auto chain = EventTypeHandler<T>::handler();
        for (const auto& h : chain) h(data);
    }

    template <typename E>
        requires std::is_enum_v<E>
    void Connect(E eventKey, const SimpleEventHandler& handler) {
        auto& map = SimpleEventTypeHandler<E>::SimpleEventMap();
        auto it = map.find(eventKey);
        if (it == map.end()) {
            map[eventKey] = {handler};
            return;
        }
        for (const auto& member : it->second) {
            if (member == handler) {
                Engine::Log::Warning("Target " + handler.TargetName() + "." + handler.MethodText() +
                                     " already connected for event handler " + Utils::TypeName<E>() + " >> " +
                                     KeyName(eventKey) + "!");
            }
        }
        it->second.push_back(handler);
    }

    template <typename E>
        requires std::is_enum_v<E>
    void Disconnect(E eventKey, const SimpleEventHandler& handler) {
        auto& map = SimpleEventTypeHandler<E>::SimpleEventMap();
        auto it = map.find(eventKey);
        const std::string where = handler.TargetName() + "." + handler.MethodText();
        if (it == map.end()) {
            Engine::Log::Warning("Trying to disconnect " + where + " from nonexistent simple event " +
                                 Utils::TypeName<E>() + " >> " + KeyName(eventKey));
            return;
        }
        auto& chain = it->second;
        if (chain.empty()) return;
        const auto found = std::find(chain.rbegin(), chain.rend(), handler);
        if (found == chain.rend()) {
            Engine::Log::Warning("Trying to remove target from " + where + " which is not connected to event handler " +
                                 Utils::TypeName<E>() + " >> " + KeyName(eventKey) + "!");
            return;
        }
        chain.erase(std::next(found).base());
        if (chain.empty()) map.erase(it);
    }

    template <typename E>
        requires std::is_enum_v<E>
    void SendEnum(E eventKey) {
        auto& map = SimpleEventTypeHandler<E>::SimpleEventMap();
        const auto it = map.find(eventKey);
        if (it == map.end()) return;
        const auto chain = it->second;
        for (const auto& h : chain) h();
    }

    /// Whether a simple event key currently has an entry (for diagnostics and tests).
    template <typename E>
    static bool HasSimpleEntry(E eventKey) {
        return SimpleEventTypeHandler<E>::SimpleEventMap().count(eventKey) != 0;
    }
};

}  // namespace Norvane::Framework
