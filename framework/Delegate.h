#pragma once
// A comparable handler: a method bound to a target object, or a named free function. Two delegates are
// equal when they name the same method on the same target, so chains can find and remove them again.
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <typeindex>

#include "engine/core/MethodKey.h"
#include "framework/utils/TypeName.h"

namespace Norvane::Framework {

template <typename... Args>
class Delegate {
public:
    /// The type of the I-th parameter.
    template <size_t I>
    using Arg = std::tuple_element_t<I, std::tuple<Args...>>;

    /// Binds `method` of `target`; `methodName` is the bare method name used in log texts.
    template <typename C>
    static Delegate Bind(C* target, void (C::*method)(Args...), std::string methodName) {
        Delegate d;
        d.target_ = target;
        d.targetType_ = std::type_index(typeid(C));
        d.methodKey_ = Engine::MethodKey::Of(method);
        d.targetName_ = ShortName(Utils::TypeName<C>());
        d.methodName_ = std::move(methodName);
        d.call_ = [target, method](Args... args) { (target->*method)(std::forward<Args>(args)...); };
        return d;
    }

    /// A free function (or static method) under a name of its own.
    static Delegate Function(void (*fn)(Args...), std::string name) {
        Delegate d;
        d.target_ = nullptr;
        d.methodKey_ = Engine::MethodKey::Of(fn);
        d.targetName_ = "static";
        d.methodName_ = std::move(name);
        d.call_ = fn;
        return d;
    }

    /// Any callable, identified by `identity` (for example the address of its owner) and a name.
    static Delegate Callable(const void* identity, std::string name, std::function<void(Args...)> fn) {
        Delegate d;
        d.target_ = identity;
        d.targetName_ = "lambda";
        d.methodName_ = std::move(name);
        d.call_ = std::move(fn);
        return d;
    }

    void operator()(Args... args) const { call_(std::forward<Args>(args)...); }

    bool operator==(const Delegate& other) const {
        return target_ == other.target_ && targetType_ == other.targetType_ && methodKey_ == other.methodKey_ &&
               methodName_ == other.methodName_;
    }

    /// The target object's name (its class name for plain objects).
    const std::string& TargetName() const { return targetName_; }
    /// The method name with its parameter list, for example "GameEnded()".
    std::string MethodText() const {
        std::string params;
        ((params += (params.empty() ? "" : ", ") + Utils::TypeName<std::decay_t<Args>>()), ...);
        return methodName_ + "(" + params + ")";
    }
    std::string DisplayText() const { return targetName_ + "." + MethodText(); }

private:
    Delegate() : targetType_(typeid(void)) {}

    static std::string ShortName(const std::string& dotted) {
        const size_t dot = dotted.rfind('.');
        return dot == std::string::npos ? dotted : dotted.substr(dot + 1);
    }

    const void* target_ = nullptr;
    std::type_index targetType_;
    Engine::MethodKey methodKey_;
    std::string targetName_;
    std::string methodName_;
    std::function<void(Args...)> call_;
};

}  // namespace Norvane::Framework
