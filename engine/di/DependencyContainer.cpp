#include "engine/di/DependencyContainer.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"

namespace Engine {

DependencyContainer::DependencyContainer(DependencyContainer* parent, Scene* scene) : parent_(parent), scene_(scene) {}

DependencyContainer::~DependencyContainer() {
    Dispose();
    if (SignalHub* hub = Hub()) hub->RemoveDeclarations(this);
}

void* DependencyContainer::ResolveFor(const InjectInfo& what, const InjectContext& ctx) {
    for (DependencyContainer* c = this; c; c = c->parent_) {
        for (Binding& b : c->bindings_) {
            if (!b.provider || b.id != what.id) continue;
            if (b.whenInjectedInto && *b.whenInjectedInto != ctx.receiverType) continue;
            for (const auto& contract : b.contracts) {
                if (contract.type != what.type) continue;
                void* concrete;
                if (b.single && !b.perReceiver) {
                    if (!b.cached) {
                        b.cache = b.provider(*c, ctx);
                        b.cached = b.cache != nullptr;
                    }
                    concrete = b.cache;
                } else {
                    concrete = b.provider(*c, ctx);
                }
                return concrete ? contract.cast(concrete) : nullptr;
            }
        }
    }
    return nullptr;
}

void DependencyContainer::Inject(void* object, const TypeInfo& type, const InjectContext& ctx) {
    if (!type.inject) return;
    struct Source : InjectionSource {
        DependencyContainer& container;
        const InjectContext& ctx;
        const TypeInfo& type;
        Source(DependencyContainer& c, const InjectContext& x, const TypeInfo& t) : container(c), ctx(x), type(t) {}
        void* Resolve(const InjectInfo& what) override {
            void* value = container.ResolveFor(what, ctx);
            if (!value && !what.optional) {
                std::string where = type.name.empty() ? TypeRegistry::NameOf(type.type) : type.name;
                if (ctx.receiverComponent && ctx.receiverComponent->Object())
                    where += " on '" + ctx.receiverComponent->Object()->Path() + "'";
                Log::Error("Could not resolve " + TypeRegistry::NameOf(what.type) +
                           (what.id.empty() ? "" : " with id \"" + what.id + "\"") + " for " + what.name + " of " +
                           where);
            }
            return value;
        }
    } source(*this, ctx, type);
    type.inject(object, source);
}

void DependencyContainer::InjectComponent(SceneComponent& component) {
    const TypeInfo* type = component.Type();
    if (!type) return;
    InjectContext ctx{&component, type->type};
    // Descriptions address the most derived object.
    Inject(dynamic_cast<void*>(&component), *type, ctx);
}

void DependencyContainer::InjectQueued() {
    std::vector<Queued> queued;
    queued.swap(queued_);
    for (const Queued& q : queued) Inject(q.object, *q.type, InjectContext{nullptr, q.cppType});
}

void DependencyContainer::Initialize() {
    if (initialized_) return;
    initialized_ = true;
    for (IInitializable* i : initializables_) {
        try {
            i->Initialize();
        } catch (const std::exception& e) {
            Log::Error(std::string("Exception in Initialize: ") + e.what());
        }
    }
}

void DependencyContainer::Tick() {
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
    if (!initialized_) return;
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
    Bind<SignalHub>().FromInstance(hub_.get());
    return *hub_;
}

SignalHub* DependencyContainer::Hub() {
    for (DependencyContainer* c = this; c; c = c->parent_)
        if (c->hub_) return c->hub_.get();
    return Resolve<SignalHub>();
}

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
