#pragma once
// The game's typed signal bus: declare, subscribe (with or without the signal argument), unsubscribe by
// receiver and method, try-unsubscribe, and synchronous re-entrant fire to the subscribers present when
// the fire began, in subscription order.
#include <cstdint>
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
        Add(SignalId<S>(), MethodSub(receiver, method, &detail::CallPlain<R>));
    }
    template <class S, class R>
    void Subscribe(R* receiver, void (R::*method)(const S&)) {
        TypeOf<S>();
        Add(SignalId<S>(), MethodSub(receiver, method, &detail::CallWithSignal<R, S>));
    }
    /// A handler owned by `owner` (for code that is not a method); unsubscribe it with UnsubscribeOwner.
    template <class S>
    void Subscribe(const void* owner, std::function<void(const S&)> handler);
    void UnsubscribeOwner(const void* owner);

    /// Removes the subscription made with the same receiver and method; an error when there is none.
    template <class S, class R>
    void Unsubscribe(R* receiver, void (R::*method)()) {
        Remove(SignalId<S>(), MethodSub(receiver, method, &detail::CallPlain<R>), false);
    }
    template <class S, class R>
    void Unsubscribe(R* receiver, void (R::*method)(const S&)) {
        Remove(SignalId<S>(), MethodSub(receiver, method, &detail::CallWithSignal<R, S>), false);
    }
    /// The same, silent when there is no such subscription.
    template <class S, class R>
    void TryUnsubscribe(R* receiver, void (R::*method)()) {
        Remove(SignalId<S>(), MethodSub(receiver, method, &detail::CallPlain<R>), true);
    }
    template <class S, class R>
    void TryUnsubscribe(R* receiver, void (R::*method)(const S&)) {
        Remove(SignalId<S>(), MethodSub(receiver, method, &detail::CallWithSignal<R, S>), true);
    }

    /// The listeners a type declares (`TypeBuilder::Listen`), for the described object `obj`.
    void Subscribe(const TypeInfo& type, void* obj);
    /// Removes them again; silent for listeners that were not subscribed.
    void Unsubscribe(const TypeInfo& type, void* obj);

    /// Delivers the signal to every current subscriber of its type before returning.
    template <class S>
    void Fire(const S& signal) {
        const Slot* slot = FindSlot(SignalId<S>());
        if (!slot || slot->declarations == 0) Undeclared(TypeOf<S>());
        if (observed_) NotifyObservers(TypeOf<S>(), &signal);
        SubList* list = slot->subs;
        if (!list || list->items.empty()) {
            if (!slot->optional) WarnNobodyListens(TypeOf<S>());
            return;
        }
        ++list->refs;  // the set of subscribers is the one present when the fire began
        for (const Subscriber& sub : list->items) {
            try {
                sub.call(sub.receiver, sub.method, &signal);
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
    using Function = std::function<void(const void*)>;
    /// One subscriber: the handler's thunk (bound to its class and signature), the receiver and the
    /// method it calls. An owner-held handler has the function object as receiver and the owner as key.
    struct Subscriber {
        SignalCall call = nullptr;
        void* receiver = nullptr;
        MethodKey method;
        bool operator==(const Subscriber& o) const {
            return call == o.call && receiver == o.receiver && method == o.method;
        }
    };
    /// An immutable list shared by fires in progress; changes build a new list.
    struct SubList {
        std::vector<Subscriber> items;
        std::vector<std::shared_ptr<Function>> functions;  // the owner-held handlers among the items
        int refs = 0;
    };
    struct Slot {
        const TypeInfo* type = nullptr;
        int declarations = 0;
        bool optional = true;
        std::vector<std::pair<const void*, bool>> owners;
        SubList* subs = nullptr;
    };

    template <class R, class M>
    static Subscriber MethodSub(R* receiver, M method, SignalCall call) {
        return Subscriber{call, static_cast<void*>(receiver), MethodKey::Of(method)};
    }
    static void CallFunction(void* fn, const MethodKey&, const void* sig) {
        (*static_cast<Function*>(fn))(sig);
    }

    void Declare(int id, const TypeInfo& type, bool optional, const void* owner);
    Slot* FindSlot(int id) {
        return id < static_cast<int>(slots_.size()) ? &slots_[static_cast<size_t>(id)] : nullptr;
    }
    const Slot* FindSlot(int id) const {
        return id < static_cast<int>(slots_.size()) ? &slots_[static_cast<size_t>(id)] : nullptr;
    }
    void Add(int id, Subscriber sub, std::shared_ptr<Function> function = nullptr);
    void Remove(int id, const Subscriber& sub, bool quiet);
    /// The slot's list, ready to be changed: its own unless a fire in progress shares it.
    SubList& Writable(Slot& slot);
    [[noreturn]] static void Undeclared(const TypeInfo& type);
    static inline bool observed_ = false;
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
    // Owner-held handlers are told apart by their own function object; they never match a method.
    auto fn = std::make_shared<Function>(
        [h = std::move(handler)](const void* sig) { h(*static_cast<const S*>(sig)); });
    const Subscriber sub{&CallFunction, fn.get(), MethodKey::Of(owner)};
    Add(SignalId<S>(), sub, std::move(fn));
}

}  // namespace Engine

/// Registers a signal class under its name, as reports show it ("GameSignals.KillSignal").
#define ZELBO_SIGNAL(T, NAME) ZELBO_TYPE(T, NAME)
