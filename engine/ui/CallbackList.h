#pragma once
// A multicast list of handlers: listeners add a handler when enabled and remove it by its handle when
// disabled. Handlers added or removed while the list runs take effect from the next run.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace Engine {

template <class... Args>
class CallbackList {
public:
    using Handler = std::function<void(Args...)>;
    using Handle = uint64_t;

    Handle Add(Handler handler) {
        entries_.push_back({++lastHandle_, std::move(handler)});
        return lastHandle_;
    }
    /// False when the handle was not (or no longer) in the list.
    bool Remove(Handle handle) {
        for (auto it = entries_.begin(); it != entries_.end(); ++it)
            if (it->handle == handle) {
                entries_.erase(it);
                return true;
            }
        return false;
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
    };
    std::vector<Entry> entries_;
    Handle lastHandle_ = 0;
};

}  // namespace Engine
