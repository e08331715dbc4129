#pragma once
// The game's typed signal bus: declare, subscribe (with or without the signal argument), unsubscribe by
// receiver and method, try-unsubscribe, and synchronous re-entrant fire to the subscribers present when
// the fire began, in subscription order. The handler method is a template argument, so a subscriber is a
// thunk that calls it directly plus the receiver, and a fire costs one indirect call per subscriber.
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
        const Slot* s = FindSlot(static_cast<size_t>(SignalId<S>()));
        return s && s->declarations > 0;
    }
    /// Forgets every declaration made with `owner`.
    void RemoveDeclarations(const void* owner);

    /// Subscribes the method M of `receiver`, bound at compile time:
    /// `hub.Subscribe<KillSignal, &C::OnKill>(this)`.
    template <class S, auto M>
    void Subscribe(detail::HandlerReceiver<M>* receiver) {
        TypeOf<S>();
        Add(SignalId<S>(), Subscriber{&detail::CallHandler<S, M>, receiver});
    }
    /// A handler owned by `owner` (for code that is not a method); unsubscribe it with UnsubscribeOwner.
    template <class S>
    void Subscribe(const void* owner, std::function<void(const S&)> handler) {
        auto fn = std::make_shared<std::function<void(const S&)>>(std::move(handler));
        const Subscriber sub{&CallFunction<S>, fn.get()};
        Add(SignalId<S>(), sub, OwnedHandler{owner, std::move(fn)});
    }
    void UnsubscribeOwner(const void* owner);

    /// Removes the subscription made with the same receiver and method; an error when there is none.
    template <class S, auto M>
    void Unsubscribe(detail::HandlerReceiver<M>* receiver) {
        Remove(SignalId<S>(), Subscriber{&detail::CallHandler<S, M>, receiver}, false);
    }
    /// The same, silent when there is no such subscription.
    template <class S, auto M>
    void TryUnsubscribe(detail::HandlerReceiver<M>* receiver) {
        Remove(SignalId<S>(), Subscriber{&detail::CallHandler<S, M>, receiver}, true);
    }

    /// The listeners a type declares (`TypeBuilder::Listen`), for the described object `obj`.
    void Subscribe(const TypeInfo& type, void* obj);
    /// Removes them again; silent for listeners that were not subscribed.
    void Unsubscribe(const TypeInfo& type, void* obj);

    /// Delivers the signal to every current subscriber of its type before returning.
    template <class S>
    void Fire(const S& signal) {
        // The common case (this hub fired S last, S is declared and subscribed, no observer) reads the
        // signal type's route; the rest is out of line.
        const Route& r = route_<S>;
        if (r.hub == this) [[likely]]
            Deliver(r.begin, r.end, &signal, &TypeOf<S>);
        else
            FireChecked(static_cast<size_t>(SignalId<S>()), route_<S>, &TypeOf<S>, &signal);
    }
    template <class S>
    void Fire() {
        Fire(S{});
    }

    template <class S>
    size_t SubscriberCount() const {
        const Slot* s = FindSlot(static_cast<size_t>(SignalId<S>()));
        return s && s->subs ? s->subs->items.size() : 0;
    }

    /// Observers see every fire of every hub (the runner's report and tests use this).
    static int AddObserver(Observer observer);
    static void RemoveObserver(int handle);

private:
    using TypeOfSignal = const TypeInfo& (*)();
    /// One subscriber: the handler's thunk (bound to its method and signal) and the receiver. An owner-held
    /// handler has its function object as receiver.
    struct Subscriber {
        SignalCall call = nullptr;
        void* receiver = nullptr;
        bool operator==(const Subscriber&) const = default;
    };
    /// An owner-held handler's function object (a std::function of the slot's signal) and its owner.
    struct OwnedHandler {
        const void* owner;
        std::shared_ptr<void> function;
    };
    /// A signal's subscribers. A change while a fire is in progress builds a new list; the old one is
    /// retired and goes when no fire is left.
    struct SubList {
        std::vector<Subscriber> items;
        std::vector<OwnedHandler> handlers;  // kept alive while a fire in progress may reach them
    };
    /// Per signal type, all that a fire on the common path reads: the hub that fired it last, if it may
    /// deliver directly (declared there, subscribed), and its current subscribers. Reading it needs no
    /// look-up through the hub; another hub's fire takes it over through the checked path.
    struct Route {
        // No member initializers: a static route starts zeroed (and the browser build's compiler refuses
        // them in a static member of the enclosing class).
        const SignalHub* hub;
        const Subscriber* begin;
        const Subscriber* end;
        bool known;  // listed, so that an observer can send every fire down the checked path
    };
    template <class S>
    static inline Route route_{};

    struct Slot {
        const TypeInfo* type = nullptr;
        int declarations = 0;
        bool optional = true;
        std::vector<std::pair<const void*, bool>> owners;
        std::unique_ptr<SubList> subs;
        Route* route = nullptr;  // the signal type's route, once this hub has fired it
    };

    template <class S>
    static void CallFunction(void* fn, const void* signal) {
        (*static_cast<std::function<void(const S&)>*>(fn))(*static_cast<const S*>(signal));
    }

    /// Calls the subscribers present when the fire began (at least one), which a change during the fire
    /// leaves alone.
    void Deliver(const Subscriber* sub, const Subscriber* end, const void* signal, TypeOfSignal type) {
        ++begun_;
        FireEnd over{ended_};  // also when something other than a std::exception leaves a handler
        do {
            try {
                sub->call(sub->receiver, signal);
            } catch (const std::exception& e) {
                HandlerFailed(type(), e.what());
            }
        } while (++sub != end);
    }
    struct FireEnd {
        unsigned& ended;
        ~FireEnd() { ++ended; }
    };
    /// A fire off the common path: undeclared, observed, nobody subscribed, or fired last by another hub.
    void FireChecked(size_t id, Route& route, TypeOfSignal type, const void* signal);

    void Declare(int id, const TypeInfo& type, bool optional, const void* owner);
    Slot* FindSlot(size_t id) { return id < slots_.size() ? &slots_[id] : nullptr; }
    const Slot* FindSlot(size_t id) const { return id < slots_.size() ? &slots_[id] : nullptr; }
    void Add(int id, Subscriber sub, OwnedHandler handler = {});
    void Remove(int id, const Subscriber& sub, bool quiet);
    /// The signal's list, ready to be changed: a new one while a fire is in progress (the old one is
    /// retired until the first change made when no fire is left).
    SubList& Writable(size_t id);
    /// Brings the signal's route up to date after a change, when this hub holds it.
    void Refresh(size_t id);
    bool InFire() const { return begun_ != ended_; }
    [[noreturn]] static void Undeclared(const TypeInfo& type);
    static inline bool observed_ = false;
    static std::vector<Route*>& KnownRoutes();
    static void NotifyObservers(const TypeInfo& type, const void* signal);
    static void WarnNobodyListens(const TypeInfo& type);
    static void HandlerFailed(const TypeInfo& type, const char* what);

    std::vector<Slot> slots_;
    // Fires begun and ended, counted apart (not one count that goes up and down), so that back-to-back
    // fires do not wait on each other's update of one shared count.
    unsigned begun_ = 0;
    unsigned ended_ = 0;
    std::vector<std::unique_ptr<SubList>> retired_;
};

}  // namespace Engine

/// Registers a signal class under its name, as reports show it ("GameSignals.KillSignal").
#define ZELBO_SIGNAL(T, NAME) ZELBO_TYPE(T, NAME)
