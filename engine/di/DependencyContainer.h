#pragma once
// The container tree: one project-wide parent and one child per loaded scene. Bindings give values for
// types (instances, components found in the hierarchy, on the receiver's object or in its children),
// optionally under interfaces, with an id or only for one receiver type; single or transient.
#include <algorithm>
#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/SceneComponent.h"
#include "engine/core/TypeInfo.h"
#include "engine/di/ServiceRoles.h"
#include "engine/di/SignalHub.h"

namespace Engine {

/// A required collaborator found nothing; the text names the object, the component and the fields.
class InjectionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Who asks: the object being injected and its type.
struct InjectContext {
    SceneComponent* receiverComponent = nullptr;
    std::type_index receiverType = typeid(void);
};

class DependencyContainer : public Injector {
public:
    struct Binding {
        struct Contract {
            std::type_index type;
            std::function<void*(void*)> cast;  // concrete pointer to contract pointer
        };
        std::vector<Contract> contracts;
        std::function<void*(DependencyContainer&, const InjectContext&)> provider;
        bool perReceiver = false;  // sibling and in-children values depend on the receiver
        bool single = false;
        bool cached = false;
        void* cache = nullptr;
        std::string id;
        std::optional<std::type_index> whenInjectedInto;
    };

    /// Fluent set-up of one binding whose values are of class C.
    template <class C>
    class BindingBuilder {
    public:
        BindingBuilder(DependencyContainer& c, size_t index) : c_(c), index_(index) {}
        /// The given object is the value (single).
        BindingBuilder& FromInstance(C* instance) {
            B().provider = [instance](DependencyContainer&, const InjectContext&) -> void* {
                return instance;
            };
            B().single = true;
            c_.AddRoles(instance);
            return *this;
        }
        /// The one component of the class among the context's objects, inactive ones included.
        BindingBuilder& FromComponentInHierarchy() {
            B().provider = [](DependencyContainer& c, const InjectContext&) -> void* {
                return c.FindInHierarchy([](SceneComponent* x) -> void* { return AsC(x); });
            };
            return *this;
        }
        /// The component of the class on the receiver's own object.
        BindingBuilder& FromComponentSibling() {
            B().perReceiver = true;
            B().provider = [](DependencyContainer&, const InjectContext& ctx) -> void* {
                if (!ctx.receiverComponent) return nullptr;
                for (const auto& comp : ctx.receiverComponent->Object()->Components())
                    if (void* p = AsC(comp.get())) return p;
                return nullptr;
            };
            return *this;
        }
        /// The component of the class on the receiver's object or its descendants, inactive ones included.
        BindingBuilder& FromComponentInChildren() {
            B().perReceiver = true;
            B().provider = [](DependencyContainer&, const InjectContext& ctx) -> void* {
                if (!ctx.receiverComponent) return nullptr;
                return FindBelow(ctx.receiverComponent->Object());
            };
            return *this;
        }
        /// The value a function makes when asked (once, for a single binding).
        BindingBuilder& FromMethod(std::function<C*(DependencyContainer&)> make) {
            B().provider = [make](DependencyContainer& c, const InjectContext&) -> void* { return make(c); };
            return *this;
        }
        BindingBuilder& AsSingle() {
            B().single = true;
            return *this;
        }
        BindingBuilder& AsTransient() {
            B().single = false;
            return *this;
        }
        BindingBuilder& WithId(std::string id) {
            B().id = std::move(id);
            return *this;
        }
        template <class R>
        BindingBuilder& WhenInjectedInto() {
            B().whenInjectedInto = std::type_index(typeid(R));
            return *this;
        }

    private:
        static void* AsC(SceneComponent* x) {
            if constexpr (std::is_base_of_v<SceneComponent, C>) {
                if (x->IsDestroyed()) return nullptr;
                return dynamic_cast<C*>(x);
            } else {
                return dynamic_cast<C*>(x);
            }
        }
        static void* FindBelow(SceneObject* o) {
            for (const auto& comp : o->Components())
                if (void* p = AsC(comp.get())) return p;
            for (const auto& child : o->Children())
                if (void* p = FindBelow(child.get())) return p;
            return nullptr;
        }
        Binding& B() { return c_.bindings_[index_]; }
        DependencyContainer& c_;
        size_t index_;
    };

    explicit DependencyContainer(DependencyContainer* parent = nullptr, Scene* scene = nullptr);
    ~DependencyContainer() override;
    DependencyContainer(const DependencyContainer&) = delete;
    DependencyContainer& operator=(const DependencyContainer&) = delete;

    DependencyContainer* Parent() const { return parent_; }
    Scene* GetScene() const { return scene_; }

    /// Binds T under its own type.
    template <class T>
    BindingBuilder<T> Bind() {
        return NewBinding<T>({MakeContract<T, T>()});
    }
    /// Binds T under every listed interface rather than under its class.
    template <class T, class... Interfaces>
    BindingBuilder<T> BindInterfacesTo() {
        static_assert(sizeof...(Interfaces) > 0);
        return NewBinding<T>({MakeContract<T, Interfaces>()...});
    }
    /// Keeps an object alive as long as the container (objects the installers create).
    template <class T>
    T* Own(std::unique_ptr<T> object) {
        T* raw = object.get();
        owned_.push_back(std::shared_ptr<void>(std::move(object)));
        return raw;
    }
    /// Fills the object's injected fields before the first component of the context is started.
    template <class T>
    void QueueForInject(T* object) {
        queued_.push_back({object, &TypeOf<T>(), typeid(T)});
    }

    /// The value bound for T (searching the parents too), or nullptr.
    template <class T>
    T* Resolve(const std::string& id = "") {
        InjectInfo what{"", typeid(T), id, true};
        return static_cast<T*>(ResolveFor(what, InjectContext{}));
    }
    void* ResolveFor(const InjectInfo& what, const InjectContext& ctx);

    /// Injects any described object; components get their sibling and in-children values from their object.
    /// Throws InjectionError, before anything is filled, when a required collaborator finds nothing.
    void Inject(void* object, const TypeInfo& type, const InjectContext& ctx);
    void InjectComponent(SceneComponent& component) override;
    void SetListening(SceneComponent& component, bool listening) override;
    /// Injects the objects queued by the installers (subscribing their listeners once initialised).
    void InjectQueued();

    // Plain services' roles (registered automatically for instances that have them).
    void Initialize();
    void Tick();
    void Dispose();

    // Signals: the hub this context sees, and declarations that last as long as this container.
    SignalHub& InstallSignalHub();
    SignalHub* Hub();
    template <class S>
    void DeclareSignal(bool optionalSubscriber = false) {
        SignalHub* hub = Hub();
        if (!hub) throw std::logic_error("DeclareSignal before a SignalHub was installed");
        hub->DeclareSignal<S>(optionalSubscriber, this);
    }

private:
    struct Queued {
        void* object;
        const TypeInfo* type;
        std::type_index cppType;
    };
    template <class T, class I>
    static Binding::Contract MakeContract() {
        static_assert(std::is_base_of_v<I, T> || std::is_same_v<I, T>);
        return Binding::Contract{typeid(I),
                                 [](void* p) -> void* { return static_cast<I*>(static_cast<T*>(p)); }};
    }
    template <class T>
    BindingBuilder<T> NewBinding(std::vector<Binding::Contract> contracts) {
        Binding b;
        b.contracts = std::move(contracts);
        bindings_.push_back(std::move(b));
        return BindingBuilder<T>(*this, bindings_.size() - 1);
    }
    /// Searches the context's objects (the scene, or the kept scene for the project-wide container).
    void* FindInHierarchy(const std::function<void*(SceneComponent*)>& match) const;
    /// An instance bound under several contracts still takes each role once.
    template <class T>
    void AddRoles(T* instance) {
        if (!TypeOf<T>().listeners.empty())
            AddOnce(listeners_, std::pair<void*, const TypeInfo*>{instance, &TypeOf<T>()});
        if constexpr (std::is_base_of_v<IInitializable, T>)
            AddOnce(initializables_, static_cast<IInitializable*>(instance));
        if constexpr (std::is_base_of_v<ITickable, T>) AddOnce(tickables_, static_cast<ITickable*>(instance));
        if constexpr (std::is_base_of_v<IDisposable, T>)
            AddOnce(disposables_, static_cast<IDisposable*>(instance));
    }
    template <class V>
    static void AddOnce(std::vector<V>& list, const V& value) {
        if (std::find(list.begin(), list.end(), value) == list.end()) list.push_back(value);
    }

    DependencyContainer* parent_;
    Scene* scene_;
    std::vector<Binding> bindings_;
    std::vector<Queued> queued_;
    std::vector<std::shared_ptr<void>> owned_;
    std::unique_ptr<SignalHub> hub_;
    std::vector<IInitializable*> initializables_;
    std::vector<ITickable*> tickables_;
    std::vector<IDisposable*> disposables_;
    std::vector<std::pair<void*, const TypeInfo*>> listeners_;  // services with signal listeners
    bool initialized_ = false;
    bool disposed_ = false;
};

}  // namespace Engine
