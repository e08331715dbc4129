/*
 * Keeps the declarations and subscribers of typed signals in slots_, indexed by signal id. A
 * signal must be declared before it is subscribed to or fired. Fire delivers straight from the
 * signal type's static route when this hub holds it, and otherwise comes through FireChecked,
 * which checks the slot and claims the route. A route holds raw pointers into a subscriber list,
 * so changes go through Writable, which protects a running Deliver, and end with Refresh.
 */
#include "engine/di/SignalHub.h"

#include <algorithm>
#include <stdexcept>

namespace Engine {
namespace {
// Replaced as a whole on every change, so a notice in progress keeps the list it began with.
using ObserverItems = std::vector<std::pair<int, SignalHub::Observer>>;
struct ObserverList {
    std::shared_ptr<const ObserverItems> items = std::make_shared<const ObserverItems>();
    int next = 1;
};
ObserverList& Observers() {
    static ObserverList list;
    return list;
}
}  // namespace

SignalHub::SignalHub() = default;

SignalHub::~SignalHub() {
    // Routes are static and outlive the hub; one left behind would match a new hub built at the
    // same address and point into freed lists.
    for (const Slot& s : slots_)
        if (s.route && s.route->hub == this) *s.route = {};
}

int SignalHub::AddObserver(Observer observer) {
    auto& o = Observers();
    auto items = std::make_shared<ObserverItems>(*o.items);
    items->emplace_back(o.next, std::move(observer));
    o.items = std::move(items);
    observed_ = true;
    return o.next++;
}

void SignalHub::RemoveObserver(int handle) {
    auto& o = Observers();
    auto items = std::make_shared<ObserverItems>(*o.items);
    std::erase_if(*items, [&](const auto& p) { return p.first == handle; });
    observed_ = !items->empty();
    o.items = std::move(items);
}

void SignalHub::Declare(int id, const TypeInfo& type, bool optional, const void* owner) {
    const auto at = static_cast<size_t>(id);
    // Growing slots_ moves the slots, but each subscriber list sits behind a unique_ptr and stays
    // put, so routes and a running Deliver keep valid pointers.
    if (at >= slots_.size()) slots_.resize(at + 1);
    Slot& s = slots_[at];
    s.type = &type;
    ++s.declarations;
    s.owners.emplace_back(owner, optional);
    s.optional = optional;
    Refresh(at);
}

void SignalHub::RemoveDeclarations(const void* owner) {
    for (size_t id = 0; id < slots_.size(); ++id) {
        Slot& s = slots_[id];
        auto it =
            std::remove_if(s.owners.begin(), s.owners.end(), [&](const auto& p) { return p.first == owner; });
        s.declarations -= static_cast<int>(s.owners.end() - it);
        s.owners.erase(it, s.owners.end());
        // remove_if keeps the order, so the latest surviving declaration decides again: after A
        // declares with false and B with true, removing B brings back false.
        if (!s.owners.empty()) s.optional = s.owners.back().second;
        Refresh(id);
    }
}

void SignalHub::Refresh(size_t id) {
    const Slot& s = slots_[id];
    if (!s.route || s.route->hub != this) return;
    // An empty list clears the route instead, because Deliver calls its first subscriber before it
    // compares with the end.
    if (s.declarations > 0 && s.subs && !s.subs->items.empty()) {
        const auto& items = s.subs->items;
        *s.route = {this, items.data(), items.data() + items.size()};
    } else {
        *s.route = {};
    }
}

void SignalHub::Reap() {
    if (!InFire()) retired_.clear();
}

void SignalHub::FireChecked(size_t id, Route& route, TypeOfSignal type, const void* signal) {
    const Slot* slot = FindSlot(id);
    if (!slot || slot->declarations == 0) Undeclared(type());
    if (observed_) NotifyObservers(type(), signal);
    // Looked up again because an observer may have declared a signal and so resized slots_,
    // leaving the earlier pointer dangling.
    Slot& s = slots_[id];
    // This hub takes the signal type's route, so that its next fires of it go the common path.
    s.route = &route;
    // Set first, since Refresh skips a route held by another hub. With no subscribers Refresh
    // clears it again, so the next fire comes back here and can warn again.
    route.hub = this;
    Refresh(id);
    if (s.subs && !s.subs->items.empty()) {
        const auto& items = s.subs->items;
        Deliver(items.data(), items.data() + items.size(), signal, type);
    } else if (!s.optional) {
        WarnNobodyListens(type());
    }
}

namespace {
std::string NameOfSlot(const TypeInfo* type) {
    return type && !type->name.empty() ? type->name : "(undeclared)";
}
}  // namespace

SignalHub::SubList& SignalHub::Writable(size_t id) {
    Slot& slot = slots_[id];
    if (!slot.subs) {
        slot.subs = std::make_unique<SubList>();
    } else if (InFire()) {
        // A fire of any signal on this hub leads here. If B unsubscribes C while A, B and C are
        // being called, C still gets this signal, as Deliver walks the retired list; the next fire
        // uses the copy.
        auto next = std::make_unique<SubList>(*slot.subs);
        retired_.push_back(std::move(slot.subs));
        slot.subs = std::move(next);
    }
    return *slot.subs;
}

void SignalHub::Add(int id, Subscriber sub, OwnedHandler handler) {
    const auto at = static_cast<size_t>(id);
    Slot* s = FindSlot(at);
    if (!s || s->declarations == 0)
        throw std::logic_error("Subscribed to a signal that is not declared: " +
                               TypeRegistry::NameOf(s && s->type ? s->type->type : typeid(void)));
    SubList& list = Writable(at);
    list.items.push_back(sub);
    if (handler.function) list.handlers.push_back(std::move(handler));
    Refresh(at);
}

void SignalHub::Remove(int id, const Subscriber& sub, bool quiet) {
    const auto at = static_cast<size_t>(id);
    Slot* s = FindSlot(at);
    const auto found = [&] {
        if (!s || !s->subs) return false;
        const auto& items = s->subs->items;
        return std::find(items.begin(), items.end(), sub) != items.end();
    }();
    if (!found) {
        if (!quiet)
            throw std::logic_error("Called unsubscribe for signal " + NameOfSlot(s ? s->type : nullptr) +
                                   " but could not find the subscription");
        return;
    }
    // Searched again because Writable may have swapped in a copy, and an iterator from the first
    // search would belong to the retired list. Of equal subscriptions the earliest goes.
    auto& items = Writable(at).items;
    items.erase(std::find(items.begin(), items.end(), sub));
    Refresh(at);
}

void SignalHub::Subscribe(const TypeInfo& type, void* obj) {
    for (const ListenerInfo& l : type.listeners) {
        l.signalType();
        Add(l.signal, Subscriber{l.call, l.receiver(obj)});
    }
}

void SignalHub::Unsubscribe(const TypeInfo& type, void* obj) {
    for (const ListenerInfo& l : type.listeners) Remove(l.signal, Subscriber{l.call, l.receiver(obj)}, true);
}

void SignalHub::UnsubscribeOwner(const void* owner) {
    const auto owned = [&](const OwnedHandler& h) { return h.owner == owner; };
    for (size_t id = 0; id < slots_.size(); ++id) {
        Slot& s = slots_[id];
        if (!s.subs || std::none_of(s.subs->handlers.begin(), s.subs->handlers.end(), owned)) continue;
        SubList& list = Writable(id);
        // An owner-held handler's entry is the one whose receiver is its function object.
        std::erase_if(list.items, [&](const Subscriber& x) {
            return std::any_of(list.handlers.begin(), list.handlers.end(), [&](const OwnedHandler& h) {
                return owned(h) && h.function.get() == x.receiver;
            });
        });
        // Handlers go after their items, whose predicate looks them up. During a fire the retired
        // list still shares the function objects, so a handler can unsubscribe its own owner while
        // it runs.
        std::erase_if(list.handlers, owned);
        Refresh(id);
    }
}

void SignalHub::Undeclared(const TypeInfo& type) {
    throw std::logic_error("Fired a signal that is not declared: " + type.name);
}

void SignalHub::NotifyObservers(const TypeInfo& type, const void* signal) {
    const std::shared_ptr<const ObserverItems> items = Observers().items;
    for (const auto& [h, observer] : *items) observer(type, signal);
}

void SignalHub::WarnNobodyListens(const TypeInfo& type) {
    Log::Warning("Fired signal '" + type.name + "' but no subscriptions found");
}

void SignalHub::HandlerFailed(const TypeInfo& type, const char* what) {
    Log::Error("Exception in a handler of signal " + type.name + ": " + what);
}

}  // namespace Engine
