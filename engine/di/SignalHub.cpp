#include "engine/di/SignalHub.h"

#include <algorithm>
#include <stdexcept>

namespace Engine {
namespace {
struct ObserverList {
    std::vector<std::pair<int, SignalHub::Observer>> items;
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
    o.items.emplace_back(o.next, std::move(observer));
    observerCount_ = static_cast<int>(o.items.size());
    return o.next++;
}

void SignalHub::RemoveObserver(int handle) {
    auto& items = Observers().items;
    items.erase(std::remove_if(items.begin(), items.end(), [&](const auto& p) { return p.first == handle; }),
                items.end());
    observerCount_ = static_cast<int>(items.size());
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
        auto it = std::remove_if(s.owners.begin(), s.owners.end(), [&](const auto& p) { return p.first == owner; });
        s.declarations -= static_cast<int>(s.owners.end() - it);
        s.owners.erase(it, s.owners.end());
        if (!s.owners.empty()) s.optional = s.owners.back().second;
    }
}

namespace {
std::string NameOfSlot(const TypeInfo* type) { return type && !type->name.empty() ? type->name : "(undeclared)"; }
}  // namespace

void SignalHub::Add(int id, Subscription sub) {
    Slot* s = FindSlot(id);
    if (!s || s->declarations == 0)
        throw std::logic_error("Subscribed to a signal that is not declared: " + TypeRegistry::NameOf(s && s->type ? s->type->type : typeid(void)));
    if (s->subs && s->subs->refs == 1) {
        s->subs->items.push_back(std::move(sub));
        return;
    }
    auto* next = new SubList();
    if (s->subs) next->items = s->subs->items;
    next->items.push_back(std::move(sub));
    next->refs = 1;
    Release(s->subs);
    s->subs = next;
}

void SignalHub::Remove(int id, const Subscription& sub, bool quiet) {
    Slot* s = FindSlot(id);
    auto fail = [&] {
        if (!quiet)
            throw std::logic_error("Called unsubscribe for signal " + NameOfSlot(s ? s->type : nullptr) +
                                   " but could not find the subscription");
    };
    if (!s || !s->subs) return fail();
    auto& items = s->subs->items;
    auto it = std::find(items.begin(), items.end(), sub);
    if (it == items.end()) return fail();
    const size_t index = static_cast<size_t>(it - items.begin());
    if (s->subs->refs == 1) {
        items.erase(items.begin() + static_cast<long>(index));
        return;
    }
    auto* next = new SubList();
    next->items = items;
    next->items.erase(next->items.begin() + static_cast<long>(index));
    next->refs = 1;
    Release(s->subs);
    s->subs = next;
}

void SignalHub::Subscribe(const TypeInfo& type, void* obj) {
    for (const ListenerInfo& l : type.listeners) {
        l.signalType();
        Subscription s;
        s.receiver = l.receiver(obj);
        s.method = l.method;
        s.call = l.call;
        Add(l.signal, std::move(s));
    }
}

void SignalHub::Unsubscribe(const TypeInfo& type, void* obj) {
    for (const ListenerInfo& l : type.listeners) {
        Subscription s;
        s.receiver = l.receiver(obj);
        s.method = l.method;
        s.call = l.call;
        Remove(l.signal, s, true);
    }
}

void SignalHub::UnsubscribeOwner(const void* owner) {
    for (size_t id = 0; id < slots_.size(); ++id) {
        Slot& s = slots_[id];
        if (!s.subs) continue;
        auto& items = s.subs->items;
        const bool any = std::any_of(items.begin(), items.end(), [&](const Subscription& x) {
            return x.owner == owner && x.call == &CallFunction;
        });
        if (!any) continue;
        auto* next = new SubList();
        for (const auto& x : items)
            if (!(x.owner == owner && x.call == &CallFunction)) next->items.push_back(x);
        next->refs = 1;
        Release(s.subs);
        s.subs = next;
    }
}

void SignalHub::Undeclared(const TypeInfo& type) {
    throw std::logic_error("Fired a signal that is not declared: " + type.name);
}

void SignalHub::NotifyObservers(const TypeInfo& type, const void* signal) {
    const auto copy = Observers().items;
    for (const auto& [h, observer] : copy) observer(type, signal);
}

void SignalHub::WarnNobodyListens(const TypeInfo& type) {
    Log::Warning("Fired signal '" + type.name + "' but no subscriptions found");
}

void SignalHub::HandlerFailed(const TypeInfo& type, const char* what) {
    Log::Error("Exception in a handler of signal " + type.name + ": " + what);
}

}  // namespace Engine
