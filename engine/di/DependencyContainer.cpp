/*
 * Looks up bound values for typed, id-tagged requests, fills objects with them and drives the
 * services bound as instances. A lookup starts in the asking container and climbs through its
 * parents, and injection collects the results of such lookups before handing them to the type's
 * generated injector. Services run through Initialize, repeated Tick and a single Dispose, where
 * an exception from one is logged and the others still run. Signal subscriptions go through the
 * nearest hub, which may belong to a parent.
 */
#include "engine/di/DependencyContainer.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"

namespace Engine {

DependencyContainer::DependencyContainer(DependencyContainer* parent, Scene* scene) : parent_(parent), scene_(scene) {}

// Runs Dispose while the hub and bindings still exist. The hub may belong to a parent and outlive
// this container, so declarations made on its behalf are removed explicitly.
DependencyContainer::~DependencyContainer() {
    Dispose();
    if (SignalHub* hub = Hub()) hub->RemoveDeclarations(this);
}

// The nearest container wins, then the earliest binding in it. The first match ends the search
// even when its value is null: a child binding that yields null hides a working one in the parent.
void* DependencyContainer::ResolveFor(const InjectInfo& what, const InjectContext& ctx) {
    for (DependencyContainer* c = this; c; c = c->parent_) {
        for (Binding& b : c->bindings_) {
            if (!b.provider || b.id != what.id) continue;
            // A plain Resolve carries typeid(void) as receiver type, so it passes over bindings
            // restricted to one receiver.
            if (b.whenInjectedInto && *b.whenInjectedInto != ctx.receiverType) continue;
            for (const auto& contract : b.contracts) {
                if (contract.type != what.type) continue;
                void* concrete;
                if (b.single && !b.perReceiver) {
                    if (!b.cached) {
                        // The provider gets the container that owns the binding, so a parent's
                        // hierarchy search covers the parent's scene, not the asker's. A null
                        // result is not cached, and the next request asks again.
                        b.cache = b.provider(*c, ctx);
                        b.cached = b.cache != nullptr;
                    }
                    concrete = b.cache;
                } else {
                    concrete = b.provider(*c, ctx);
                }
                // The cache holds the concrete pointer, and the cast adjusts it per contract,
                // since an interface base can sit at another address within the object.
                return concrete ? contract.cast(concrete) : nullptr;
            }
        }
    }
    return nullptr;
}

namespace {
/// "field '_signalBus' (Engine::SignalHub)" or "Construct parameter 2 (Engine::SignalHub)".
std::string Describe(const InjectInfo& what) {
    const bool parameter = what.name.rfind("Construct parameter", 0) == 0;
    return (parameter ? what.name : "field '" + what.name + "'") + " (" + TypeRegistry::NameOf(what.type) +
           (what.id.empty() ? "" : " with id \"" + what.id + "\"") + ")";
}
}  // namespace

void DependencyContainer::Inject(void* object, const TypeInfo& type, const InjectContext& ctx) {
    // Everything is resolved first, so that a missing collaborator stops the injection before any field
    // or Construct sees a null.
    struct Source : InjectionSource {
        std::vector<std::pair<const InjectInfo*, void*>> values;
        void* Resolve(const InjectInfo& what) override {
            // Matches by type and id, not by name, so requests that share both receive the first
            // stored value.
            for (const auto& [info, value] : values)
                if (info->type == what.type && info->id == what.id) return value;
            return nullptr;
        }
    } source;
    std::string missing;
    for (const InjectInfo& what : type.injects) {
        void* value = ResolveFor(what, ctx);
        source.values.emplace_back(&what, value);
        if (!value && !what.optional) missing += (missing.empty() ? "" : ", ") + Describe(what);
    }
    // Listeners need a hub even if no field asks for one, so its absence counts as a missing
    // collaborator here.
    if (!type.listeners.empty() && !Hub())
        missing += (missing.empty() ? "" : ", ") + std::string("signal listeners (") +
                   TypeRegistry::NameOf(typeid(SignalHub)) + ")";
    if (!missing.empty()) {
        std::string who = type.name.empty() ? TypeRegistry::NameOf(type.type) : type.name;
        if (ctx.receiverComponent && ctx.receiverComponent->Object())
            who = "object '" + ctx.receiverComponent->Object()->Path() + "', component " + who;
        throw InjectionError(who + ": nothing is bound for " + missing);
    }
    if (type.inject) type.inject(object, source);
}

void DependencyContainer::InjectComponent(SceneComponent& component) {
    const TypeInfo* type = component.Type();
    if (!type) return;
    InjectContext ctx{&component, type->type};
    // Descriptions address the most derived object.
    Inject(dynamic_cast<void*>(&component), *type, ctx);
}

void DependencyContainer::SetListening(SceneComponent& component, bool listening) {
    SignalHub* hub = Hub();
    if (!hub) throw std::logic_error("no SignalHub is bound for its signal listeners");
    if (listening)
        hub->Subscribe(*component.Type(), dynamic_cast<void*>(&component));
    else
        hub->Unsubscribe(*component.Type(), dynamic_cast<void*>(&component));
}

void DependencyContainer::InjectQueued() {
    std::vector<Queued> queued;
    // Emptying the member first lets an injected object queue more work without disturbing this
    // loop; such additions wait for the next call.
    queued.swap(queued_);
    for (const Queued& q : queued) Inject(q.object, *q.type, InjectContext{nullptr, q.cppType});
}

void DependencyContainer::Initialize() {
    if (initialized_) return;
    // Set before the loop so that a nested call returns at once.
    initialized_ = true;
    for (IInitializable* i : initializables_) {
        try {
            i->Initialize();
        } catch (const std::exception& e) {
            Log::Error(std::string("Exception in Initialize: ") + e.what());
        }
    }
    if (!listeners_.empty()) {
        SignalHub* hub = Hub();
        for (const auto& [object, type] : listeners_) {
            try {
                // Thrown inside the loop's try, so each affected service gets its own log entry.
                if (!hub) throw std::logic_error("no SignalHub is bound");
                hub->Subscribe(*type, object);
            } catch (const std::exception& e) {
                Log::Error("Could not subscribe the listeners of " + TypeRegistry::NameOf(type->type) + ": " +
                           e.what());
            }
        }
    }
}

void DependencyContainer::Tick() {
    // Indexing stays valid if a Tick binds another tickable and the vector grows; the newcomer is
    // ticked in this same pass.
    for (size_t i = 0; i < tickables_.size(); ++i) {
        try {
            tickables_[i]->Tick();
        } catch (const std::exception& e) {
            Log::Error(std::string("Exception in Tick: ") + e.what());
        }
    }
}

void DependencyContainer::Dispose() {
    if (disposed_) return;
    disposed_ = true;
    // Without Initialize nothing was subscribed here, and the services' Dispose is not called
    // either.
    if (!initialized_) return;
    // Listeners are detached before any service is disposed, so signals fired during disposal no
    // longer reach them through these subscriptions.
    if (SignalHub* hub = Hub())
        for (auto it = listeners_.rbegin(); it != listeners_.rend(); ++it)
            hub->Unsubscribe(*it->second, it->first);
    for (auto it = disposables_.rbegin(); it != disposables_.rend(); ++it) {
        try {
            (*it)->Dispose();
        } catch (const std::exception& e) {
            Log::Error(std::string("Exception in Dispose: ") + e.what());
        }
    }
}

SignalHub& DependencyContainer::InstallSignalHub() {
    // Replacing the hub would leave every subscriber holding the destroyed one.
    if (hub_) throw std::logic_error("a second SignalHub installed in one context");
    hub_ = std::make_unique<SignalHub>();
    // The binding stores only a raw pointer, with ownership staying in the member, and makes the
    // hub injectable here and in child containers.
    Bind<SignalHub>().FromInstance(hub_.get());
    return *hub_;
}

SignalHub* DependencyContainer::Hub() {
    for (DependencyContainer* c = this; c; c = c->parent_)
        if (c->hub_) return c->hub_.get();
    // Reached when no container in the chain owns a hub; one may still be bound as an ordinary
    // value.
    return Resolve<SignalHub>();
}

// Searches depth first, testing an object's components before its children, and returns the first
// match. Without a scene the result is null.
void* DependencyContainer::FindInHierarchy(const std::function<void*(SceneComponent*)>& match) const {
    if (!scene_) return nullptr;
    struct Walk {
        static void* Below(const SceneObject* o, const std::function<void*(SceneComponent*)>& m) {
            for (const auto& comp : o->Components())
                if (void* p = m(comp.get())) return p;
            for (const auto& child : o->Children())
                if (void* p = Below(child.get(), m)) return p;
            return nullptr;
        }
    };
    for (const auto& root : scene_->Roots())
        if (void* p = Walk::Below(root.get(), match)) return p;
    return nullptr;
}

}  // namespace Engine
