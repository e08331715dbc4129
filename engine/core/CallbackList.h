#pragma once
// A multicast list of handlers. A listener adds a handler and removes it by the handle Add returned, or
// adds a method of its own and removes it with the same receiver and method. Handlers run in the order
// of adding; those added or removed while the list runs take effect from the next run.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/MethodKey.h"

namespace Engine {

template <class... Args>
class CallbackList {
public:
    using Handler = std::function<void(Args...)>;
    using Handle = uint64_t;

    Handle Add(Handler handler) {
        entries_.push_back({++lastHandle_, std::move(handler), nullptr, {}});
        return lastHandle_;
    }
    template <class R>
    Handle Add(R* receiver, void (R::*method)(Args...)) {
        entries_.push_back({++lastHandle_, [receiver, method](Args... a) { (receiver->*method)(a...); },
                            static_cast<const void*>(receiver), MethodKey::Of(method)});
        return lastHandle_;
    }
    /// False when the handle was not (or no longer) in the list.
    bool Remove(Handle handle) {
        return RemoveFirst([&](const Entry& e) { return e.handle == handle; });
    }
    /// Removes the first handler added with the same receiver and method; false when there is none.
    template <class R>
    bool Remove(R* receiver, void (R::*method)(Args...)) {
        const MethodKey key = MethodKey::Of(method);
        const void* who = static_cast<const void*>(receiver);
        return RemoveFirst([&](const Entry& e) { return e.receiver == who && e.method == key; });
    }
    void Clear() { entries_.clear(); }
    size_t Count() const { return entries_.size(); }
    bool Empty() const { return entries_.empty(); }

    void Invoke(Args... args) const {
        if (entries_.empty()) return;
        const auto snapshot = entries_;
        for (const auto& e : snapshot)
            if (e.handler) e.handler(args...);
    }

private:
    struct Entry {
        Handle handle;
        Handler handler;
        const void* receiver;  // for methods only
        MethodKey method;
    };
    template <class Match>
    bool RemoveFirst(Match match) {
        for (auto it = entries_.begin(); it != entries_.end(); ++it)
            if (match(*it)) {
                entries_.erase(it);
                return true;
            }
        return false;
    }
    std::vector<Entry> entries_;
    Handle lastHandle_ = 0;
};

}  // namespace Engine
