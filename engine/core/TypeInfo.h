#pragma once
// One description per class: its fields (name, default, JSON form), its injected collaborators, its
// signal listeners and the methods reachable by name. The scene loader, the container, the scheduler, the
// debug panel and the runner's report all read this one description.
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/FieldCodec.h"
#include "engine/core/Ref.h"

namespace Engine {

class SceneComponent;
class InjectionSource;

struct FieldInfo {
    std::string name;
    std::function<void(void* obj, const nlohmann::json&, ReadContext&)> read;
    std::function<nlohmann::json(const void* obj, WriteContext&)> write;
    /// The editor's value-changed hook (the live inspector runs it after changing the field); may be empty.
    std::function<void(void* obj)> changed;
    /// For a field that is itself a described record: its description and where it lives in the object,
    /// so that an editor can reach its own fields.
    const TypeInfo* (*nested)() = nullptr;
    std::function<void*(void* obj)> address;
    /// What the field does, in the words shown to a designer ("" when undescribed).
    std::string description = {};
};

/// A collaborator the container supplies: a field or one parameter of the `Construct` method.
struct InjectInfo {
    std::string name;
    std::type_index type = typeid(void);
    std::string id;
    bool optional = false;
};

struct MethodInfo {
    std::string name;
    /// Calls the method; one that takes a number gets `argument`.
    std::function<void(void* obj)> call;
    /// For a method that takes a number (an editor button with a value): calls it with the given one.
    std::function<void(void* obj, float)> callWith;
    float argument = 0;
};

class TypeInfo;

/// Dense id of a signal type, assigned on first use.
int NextSignalId();
namespace detail {
template <class S>
inline int signalId = -1;  // constant-initialised, so valid before any static constructor runs
}
template <class S>
int SignalId() {
    int& id = detail::signalId<S>;
    if (id < 0) [[unlikely]]
        id = NextSignalId();
    return id;
}

/// Calls one handler, its method bound at compile time, on a receiver with a fired signal object. The
/// function itself names the method, so (call, receiver) identifies a subscription.
using SignalCall = void (*)(void* receiver, const void* signal);

/// A signal listener: the component is subscribed after its enable phase and unsubscribed before its
/// disable phase (a plain service after its initialise step and before its dispose step).
struct ListenerInfo {
    int signal = -1;
    const TypeInfo& (*signalType)() = nullptr;
    std::function<void*(void* obj)> receiver;  // the described object as the method's class
    SignalCall call = nullptr;
};

class TypeInfo {
public:
    std::string name;
    std::type_index type = typeid(void);
    std::vector<FieldInfo> fields;
    std::vector<InjectInfo> injects;
    /// Fills injected fields and calls `Construct`; the source resolves each InjectInfo in order.
    std::function<void(void* obj, InjectionSource&)> inject;
    std::vector<MethodInfo> methods;
    /// In declaration order, a base's first: the order of subscription.
    std::vector<ListenerInfo> listeners;
    /// For a component class, the per-frame phases it overrides (bits by ComponentPhase); all of them
    /// when not known.
    uint8_t phases = 0xFF;

    const FieldInfo* FindField(std::string_view n) const;
    const MethodInfo* FindMethod(std::string_view n) const;
    int MethodIndex(std::string_view n) const;
};

/// Resolves one collaborator for an object being injected (implemented by the container).
class InjectionSource {
public:
    virtual ~InjectionSource() = default;
    virtual void* Resolve(const InjectInfo& what) = 0;
};

template <class T>
const TypeInfo& TypeOf();

namespace detail {
template <class M>
struct InjectTarget;
template <class X>
struct InjectTarget<X*> {
    using Type = X;
    static X* From(void* p) { return static_cast<X*>(p); }
};
template <class X>
struct InjectTarget<Ref<X>> {
    using Type = X;
    static Ref<X> From(void* p) { return Ref<X>(static_cast<X*>(p)); }
};

/// The receiver class and argument of a signal handler method: `void (R::*)()` or `void (R::*)(const A&)`.
template <class M>
struct HandlerMethod {};
template <class R>
struct HandlerMethod<void (R::*)()> {
    using Receiver = R;
    using Argument = void;
};
template <class R, class A>
struct HandlerMethod<void (R::*)(const A&)> {
    using Receiver = R;
    using Argument = A;
};
template <auto M>
using HandlerReceiver = typename HandlerMethod<decltype(M)>::Receiver;
template <auto M>
using HandlerArgument = typename HandlerMethod<decltype(M)>::Argument;

/// The handler M of signal S on a receiver: a fire's one indirect call per subscriber lands here.
template <class S, auto M>
void CallHandler(void* receiver, const void* signal) {
    static_assert(std::is_void_v<HandlerArgument<M>> || std::is_same_v<HandlerArgument<M>, S>,
                  "a signal handler takes no argument or its signal by const reference");
    auto* r = static_cast<HandlerReceiver<M>*>(receiver);
    if constexpr (std::is_void_v<HandlerArgument<M>>)
        (r->*M)();
    else
        (r->*M)(*static_cast<const S*>(signal));
}
}  // namespace detail

/// Builds a TypeInfo inside `T::Describe(TypeBuilder<T>&)`.
template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    /// A tunable or serialised field.
    template <class F>
    TypeBuilder& Field(std::string name, F T::*member) {
        info_.fields.push_back(FieldInfo{
            std::move(name),
            [member](void* obj, const nlohmann::json& j, ReadContext& ctx) {
                FieldCodec<F>::Read(j, static_cast<T*>(obj)->*member, ctx);
            },
            [member](const void* obj, WriteContext& ctx) {
                return FieldCodec<F>::Write(static_cast<const T*>(obj)->*member, ctx);
            }});
        if constexpr (Described<F> && !std::is_base_of_v<SceneComponent, F>) {
            info_.fields.back().nested = [] { return &TypeOf<F>(); };
            info_.fields.back().address = [member](void* obj) -> void* { return &(static_cast<T*>(obj)->*member); };
        }
        return *this;
    }

    /// Describes the field declared last to the designer.
    TypeBuilder& Tooltip(std::string text) {
        info_.fields.back().description = std::move(text);
        return *this;
    }

    /// A field the container fills (a pointer or a handle to the collaborator), optionally by id.
    template <class M>
    TypeBuilder& Inject(std::string name, M T::*member, std::string id = "", bool optional = false) {
        using Target = detail::InjectTarget<M>;
        info_.injects.push_back(
            InjectInfo{std::move(name), typeid(typename Target::Type), std::move(id), optional});
        auto previous = std::move(info_.inject);
        const InjectInfo what = info_.injects.back();
        info_.inject = [previous, member, what](void* obj, InjectionSource& src) {
            if (previous) previous(obj, src);
            static_cast<T*>(obj)->*member = Target::From(src.Resolve(what));
        };
        return *this;
    }

    /// The injection method: every parameter (pointers to collaborators) is resolved by type.
    template <class... Args>
    TypeBuilder& Construct(void (T::*method)(Args*...)) {
        int n = 0;
        std::vector<InjectInfo> params{
            InjectInfo{"Construct parameter " + std::to_string(++n), typeid(Args), "", false}...};
        for (const auto& p : params) info_.injects.push_back(p);
        auto previous = std::move(info_.inject);
        info_.inject = [previous, method, params](void* obj, InjectionSource& src) {
            if (previous) previous(obj, src);
            std::vector<void*> values;
            for (const auto& p : params) values.push_back(src.Resolve(p));
            CallWith(static_cast<T*>(obj), method, values, std::index_sequence_for<Args...>{});
        };
        return *this;
    }

    /// A method reachable by name (timed calls, editor buttons, authored events).
    TypeBuilder& Method(std::string name, void (T::*method)()) {
        info_.methods.push_back(
            MethodInfo{std::move(name), [method](void* obj) { (static_cast<T*>(obj)->*method)(); }});
        return *this;
    }
    /// A method that takes a number: by name it gets `argument`; an editor may pass another.
    TypeBuilder& Method(std::string name, void (T::*method)(float), float argument) {
        auto with = [method](void* obj, float v) { (static_cast<T*>(obj)->*method)(v); };
        info_.methods.push_back(MethodInfo{std::move(name), [with, argument](void* obj) { with(obj, argument); }, with, argument});
        return *this;
    }
    /// Runs `method` when an editor changes the field `field` (described before).
    TypeBuilder& OnChanged(std::string_view field, void (T::*method)()) {
        for (FieldInfo& f : info_.fields)
            if (f.name == field) f.changed = [method](void* obj) { (static_cast<T*>(obj)->*method)(); };
        return *this;
    }

    /// A listener of signal S, its method bound at compile time:
    /// `t.Listen<LevelStartSignal, &GameUI::ShowUI>()` (no argument, or `const LevelStartSignal&`).
    /// Listeners are subscribed in declaration order, so a subclass that describes its base first
    /// subscribes after its base.
    template <class S, auto M>
    TypeBuilder& Listen() {
        using R = detail::HandlerReceiver<M>;
        static_assert(std::is_base_of_v<R, T>);
        auto receiver = [](void* obj) -> void* { return static_cast<R*>(static_cast<T*>(obj)); };
        info_.listeners.push_back(
            ListenerInfo{SignalId<S>(), &TypeOf<S>, receiver, &detail::CallHandler<S, M>});
        return *this;
    }

    /// Takes over everything a base class describes.
    template <class B>
    TypeBuilder& Base() {
        static_assert(std::is_base_of_v<B, T>);
        const TypeInfo& base = TypeOf<B>();
        auto up = [](void* obj) -> void* { return static_cast<B*>(static_cast<T*>(obj)); };
        for (const FieldInfo& f : base.fields) {
            info_.fields.push_back(FieldInfo{
                f.name,
                [r = f.read, up](void* obj, const nlohmann::json& j, ReadContext& c) { r(up(obj), j, c); },
                [w = f.write](const void* obj, WriteContext& c) {
                    return w(static_cast<const B*>(static_cast<const T*>(obj)), c);
                },
                f.changed ? std::function<void(void*)>([ch = f.changed, up](void* obj) { ch(up(obj)); }) : nullptr,
                f.nested,
                f.address ? std::function<void*(void*)>([a = f.address, up](void* obj) { return a(up(obj)); }) : nullptr});
        }
        for (const InjectInfo& i : base.injects) info_.injects.push_back(i);
        if (base.inject) {
            auto previous = std::move(info_.inject);
            info_.inject = [previous, bi = base.inject, up](void* obj, InjectionSource& src) {
                bi(up(obj), src);
                if (previous) previous(obj, src);
            };
        }
        for (const MethodInfo& m : base.methods) {
            MethodInfo up_m{m.name, [c = m.call, up](void* obj) { c(up(obj)); }, nullptr, m.argument};
            if (m.callWith) up_m.callWith = [c = m.callWith, up](void* obj, float v) { c(up(obj), v); };
            info_.methods.push_back(std::move(up_m));
        }
        for (const ListenerInfo& l : base.listeners) {
            ListenerInfo copy = l;
            copy.receiver = [r = l.receiver, up](void* obj) { return r(up(obj)); };
            info_.listeners.push_back(std::move(copy));
        }
        return *this;
    }

private:
    template <class... Args, size_t... I>
    static void CallWith(T* obj, void (T::*method)(Args*...), const std::vector<void*>& v,
                         std::index_sequence<I...>) {
        (obj->*method)(static_cast<Args*>(v[I])...);
    }

    TypeInfo& info_;
};

/// The description of T, built once from `T::Describe` (a type without one has an empty description).
/// Registration (components, records, signals) gives it its name.
template <class T>
TypeInfo& MutableTypeOf() {
    static TypeInfo info = [] {
        TypeInfo i;
        i.type = typeid(T);
        if constexpr (Described<T>) {
            TypeBuilder<T> b(i);
            T::Describe(b);
        }
        return i;
    }();
    return info;
}

template <class T>
const TypeInfo& TypeOf() {
    return MutableTypeOf<T>();
}

}  // namespace Engine
