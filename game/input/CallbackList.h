#pragma once
// A multicast list of handlers: listeners add a method of theirs when enabled and remove the same
// receiver and method when disabled. Handlers run in the order of adding; an empty list is skipped.
#include <cstring>
#include <functional>
#include <vector>

namespace Tovik {

template <class... Args>
class CallbackList {
public:
    template <class R>
    void Add(R* receiver, void (R::*method)(Args...)) {
        items_.push_back(Make(receiver, method));
    }
    /// Removes the first handler with the same receiver and method; nothing when there is none.
    template <class R>
    void Remove(R* receiver, void (R::*method)(Args...)) {
        const Item key = Make(receiver, method);
        for (auto it = items_.begin(); it != items_.end(); ++it)
            if (it->receiver == key.receiver && std::memcmp(it->method, key.method, sizeof key.method) == 0) {
                items_.erase(it);
                return;
            }
    }
    bool Empty() const { return items_.empty(); }
    size_t Count() const { return items_.size(); }
    /// Calls every handler present when the call began.
    void Invoke(Args... args) const {
        const std::vector<Item> snapshot = items_;
        for (const Item& i : snapshot) i.call(args...);
    }

private:
    struct Item {
        void* receiver = nullptr;
        unsigned char method[2 * sizeof(void*)] = {};
        std::function<void(Args...)> call;
    };
    template <class R>
    static Item Make(R* receiver, void (R::*method)(Args...)) {
        static_assert(sizeof(method) <= sizeof(Item::method));
        Item i;
        i.receiver = receiver;
        std::memcpy(i.method, &method, sizeof method);
        i.call = [receiver, method](Args... a) { (receiver->*method)(a...); };
        return i;
    }
    std::vector<Item> items_;
};

}  // namespace Tovik
