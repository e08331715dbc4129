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
    for (Slot& s : slots_) Release(s.subs);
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
    if (id >= static_cast<int>(slots_.size())) slots_.resize(static_cast<size_t>(id) + 1);
    Slot& s = slots_[static_cast<size_t>(id)];
    s.type = &type;
    ++s.declarations;
    s.owners.emplace_back(owner, optional);
    s.optional = optional;
}

void SignalHub::RemoveDeclarations(const void* owner) {
    for (Slot& s : slots_) {
        auto it =
            std::remove_if(s.owners.begin(), s.owners.end(), [&](const auto& p) { return p.first == owner; });
        s.declarations -= static_cast<int>(s.owners.end() - it);
        s.owners.erase(it, s.owners.end());
        if (!s.owners.empty()) s.optional = s.owners.back().second;
    }
}

namespace {
std::string NameOfSlot(const TypeInfo* type) {
    return type && !type->name.empty() ? type->name : "(undeclared)";
}
}  // namespace

SignalHub::SubList& SignalHub::Writable(Slot& slot) {
    if (slot.subs && slot.subs->refs == 1) return *slot.subs;
    auto* next = slot.subs ? new SubList{slot.subs->items, slot.subs->functions, 0} : new SubList();
    next->refs = 1;
    Release(slot.subs);
    slot.subs = next;
    return *next;
}

void SignalHub::Add(int id, Subscriber sub, std::shared_ptr<Function> function) {
    Slot* s = FindSlot(id);
    if (!s || s->declarations == 0)
        throw std::logic_error("Subscribed to a signal that is not declared: " +
                               TypeRegistry::NameOf(s && s->type ? s->type->type : typeid(void)));
    SubList& list = Writable(*s);
    list.items.push_back(sub);
    if (function) list.functions.push_back(std::move(function));
}

void SignalHub::Remove(int id, const Subscriber& sub, bool quiet) {
    Slot* s = FindSlot(id);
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
    auto& items = Writable(*s).items;
    items.erase(std::find(items.begin(), items.end(), sub));
}

void SignalHub::Subscribe(const TypeInfo& type, void* obj) {
    for (const ListenerInfo& l : type.listeners) {
        l.signalType();
        Add(l.signal, Subscriber{l.call, l.receiver(obj), l.method});
    }
}

void SignalHub::Unsubscribe(const TypeInfo& type, void* obj) {
    for (const ListenerInfo& l : type.listeners)
        Remove(l.signal, Subscriber{l.call, l.receiver(obj), l.method}, true);
}

void SignalHub::UnsubscribeOwner(const void* owner) {
    const MethodKey key = MethodKey::Of(owner);
    const auto owned = [&](const Subscriber& x) { return x.call == &CallFunction && x.method == key; };
    for (Slot& s : slots_) {
        if (!s.subs || std::none_of(s.subs->items.begin(), s.subs->items.end(), owned)) continue;
        SubList& list = Writable(s);
        std::erase_if(list.items, owned);
        std::erase_if(list.functions, [&](const std::shared_ptr<Function>& f) {
            return std::none_of(list.items.begin(), list.items.end(),
                                [&](const Subscriber& x) { return x.receiver == f.get(); });
        });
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
