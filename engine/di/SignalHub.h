#pragma once
// The game's typed signal bus: declare, subscribe (with or without the signal argument), unsubscribe by
// receiver and method, try-unsubscribe, and synchronous re-entrant fire to the subscribers present when
// the fire began, in subscription order.
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/TypeRegistry.h"

namespace Engine {

/// Dense id of a signal type, assigned on first use.
int NextSignalId();
template <class S>
int SignalId() {
    static const int id = NextSignalId();
    return id;
}

class SignalHub {
public:
    /// Called for every fire with the signal's type description and the fired object (tracing, reports).
    using Observer = std::function<void(const TypeInfo& type, const void* signal)>;

    SignalHub();
    ~SignalHub();
    SignalHub(const SignalHub&) = delete;
    SignalHub& operator=(const SignalHub&) = delete;

    /// Declares a signal type; `owner` (a container) lets its declarations go when it is torn down.
    template <class S>
    void DeclareSignal(bool optionalSubscriber = false, const void* owner = nullptr) {
        Declare(SignalId<S>(), TypeOf<S>(), optionalSubscriber, owner);
    }
    template <class S>
    bool IsDeclared() const {
        const Slot* s = FindSlot(SignalId<S>());
        return s && s->declarations > 0;
    }
    /// Forgets every declaration made with `owner`.
    void RemoveDeclarations(const void* owner);

    template <class S, class R>
    void Subscribe(R* receiver, void (R::*method)()) {
        TypeOf<S>();
        Add(SignalId<S>(), MakeSub<S>(receiver, method, &CallPlain<R>));
    }
    template <class S, class R>
    void Subscribe(R* receiver, void (R::*method)(const S&)) {
        TypeOf<S>();
        Add(SignalId<S>(), MakeSub<S>(receiver, method, &CallWithSignal<R, S>));
    }
    /// A handler owned by `owner` (for code that is not a method); unsubscribe it with UnsubscribeOwner.
    template <class S>
    void Subscribe(const void* owner, std::function<void(const S&)> handler);
    void UnsubscribeOwner(const void* owner);

    /// Removes the subscription made with the same receiver and method; an error when there is none.
    template <class S, class R>
    void Unsubscribe(R* receiver, void (R::*method)()) {
        Remove(SignalId<S>(), MakeSub<S>(receiver, method, &CallPlain<R>), false);
    }
    template <class S, class R>
    void Unsubscribe(R* receiver, void (R::*method)(const S&)) {
        Remove(SignalId<S>(), MakeSub<S>(receiver, method, &CallWithSignal<R, S>), false);
    }
    /// The same, silent when there is no such subscription.
    template <class S, class R>
    void TryUnsubscribe(R* receiver, void (R::*method)()) {
        Remove(SignalId<S>(), MakeSub<S>(receiver, method, &CallPlain<R>), true);
    }
    template <class S, class R>
    void TryUnsubscribe(R* receiver, void (R::*method)(const S&)) {
        Remove(SignalId<S>(), MakeSub<S>(receiver, method, &CallWithSignal<R, S>), true);
    }

    /// Delivers the signal to every current subscriber of its type before returning.
    template <class S>
    void Fire(const S& signal) {
        const int id = SignalId<S>();
        Slot* slot = FindSlot(id);
        if (!slot || slot->declarations == 0) Undeclared(TypeOf<S>());
        if (observerCount_ > 0) NotifyObservers(TypeOf<S>(), &signal);
        SubList* list = slot->subs;
        if (!list || list->items.empty()) {
            if (!slot->optional) WarnNobodyListens(TypeOf<S>());
            return;
        }
        ++list->refs;  // the set of subscribers is the one present when the fire began
        for (const Subscription& sub : list->items) {
            try {
                sub.thunk(sub, &signal);
            } catch (const std::exception& e) {
                HandlerFailed(TypeOf<S>(), e.what());
            }
        }
        Release(list);
    }
    template <class S>
    void Fire() {
        Fire(S{});
    }

    template <class S>
    size_t SubscriberCount() const {
        const Slot* s = FindSlot(SignalId<S>());
        return s && s->subs ? s->subs->items.size() : 0;
    }

    /// Observers see every fire of every hub (the runner's report and tests use this).
    static int AddObserver(Observer observer);
    static void RemoveObserver(int handle);

private:
    struct Subscription;
    using Thunk = void (*)(const Subscription& sub, const void* signal);
    struct Subscription {
        void* receiver = nullptr;
        unsigned char method[2 * sizeof(void*)] = {};
        Thunk thunk = nullptr;
        std::shared_ptr<std::function<void(const void*)>> fn;  // owner-held handlers only
        bool operator==(const Subscription& o) const {
            return receiver == o.receiver && thunk == o.thunk && std::memcmp(method, o.method, sizeof method) == 0;
        }
    };
    /// An immutable list shared by fires in progress; changes build a new list.
    struct SubList {
        std::vector<Subscription> items;
        int refs = 0;
    };
    struct Slot {
        const TypeInfo* type = nullptr;
        int declarations = 0;
        bool optional = true;
        std::vector<std::pair<const void*, bool>> owners;
        SubList* subs = nullptr;
    };

    template <class S, class R, class M>
    static Subscription MakeSub(R* receiver, M method, Thunk thunk) {
        static_assert(sizeof(M) <= sizeof(Subscription::method));
        Subscription s;
        s.receiver = static_cast<void*>(receiver);
        std::memcpy(s.method, &method, sizeof(M));
        s.thunk = thunk;
        return s;
    }
    template <class R>
    static void CallPlain(const Subscription& s, const void*) {
        void (R::*method)();
        std::memcpy(&method, s.method, sizeof method);
        (static_cast<R*>(s.receiver)->*method)();
    }
    template <class R, class S>
    static void CallWithSignal(const Subscription& s, const void* sig) {
        void (R::*method)(const S&);
        std::memcpy(&method, s.method, sizeof method);
        (static_cast<R*>(s.receiver)->*method)(*static_cast<const S*>(sig));
    }
    static void CallFunction(const Subscription& s, const void* sig) { (*s.fn)(sig); }

    void Declare(int id, const TypeInfo& type, bool optional, const void* owner);
    Slot* FindSlot(int id) { return id < static_cast<int>(slots_.size()) ? &slots_[static_cast<size_t>(id)] : nullptr; }
    const Slot* FindSlot(int id) const {
        return id < static_cast<int>(slots_.size()) ? &slots_[static_cast<size_t>(id)] : nullptr;
    }
    void Add(int id, Subscription sub);
    void Remove(int id, const Subscription& sub, bool quiet);
    [[noreturn]] static void Undeclared(const TypeInfo& type);
    static inline int observerCount_ = 0;
    static void NotifyObservers(const TypeInfo& type, const void* signal);
    static void WarnNobodyListens(const TypeInfo& type);
    static void HandlerFailed(const TypeInfo& type, const char* what);
    static void Release(SubList* list) {
        if (list && --list->refs == 0) delete list;
    }

    std::vector<Slot> slots_;
};

template <class S>
void SignalHub::Subscribe(const void* owner, std::function<void(const S&)> handler) {
    Subscription s;
    s.receiver = const_cast<void*>(owner);
    s.thunk = &CallFunction;
    s.fn = std::make_shared<std::function<void(const void*)>>(
        [h = std::move(handler)](const void* sig) { h(*static_cast<const S*>(sig)); });
    // Owner-held handlers are told apart by their position; they never match a method subscription.
    static int counter = 0;
    const int n = ++counter;
    std::memcpy(s.method, &n, sizeof n);
    Add(SignalId<S>(), std::move(s));
}

}  // namespace Engine

/// Registers a signal class under its name, as reports show it ("GameSignals.KillSignal").
#define ZELBO_SIGNAL(T, NAME) ZELBO_TYPE(T, NAME)
