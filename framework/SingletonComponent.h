#pragma once
// A component type with one instance per process, created on first use when none exists.
#include "engine/core/Ref.h"
#include "engine/core/SceneComponent.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "framework/utils/TypeName.h"

namespace Norvane::Framework {

/// `T` derives from SingletonComponent<T>. A second instance is destroyed on creation (the component,
/// or its whole object with SCENEOBJECT). Subclasses overriding Awake or OnDestroy call the base first.
template <typename T>
class SingletonComponent : public Engine::SceneComponent {
public:
    enum class DestroyStrategy : int32_t { COMPONENT = 0, SCENEOBJECT = 1 };

    /// The instance; creates an object "<Namespace.Type>" carrying one when there is none (and nothing
    /// during application quit).
    static T* instance() {
        if (!msInstance() && !applicationQuit()) {
            Engine::World& world = Engine::World::Current();
            Engine::Scene* scene = Engine::SceneManager::Exists() ? Engine::SceneManager::Current().GetActiveScene()
                                                                  : nullptr;
            if (!scene) scene = &world.KeptScene();
            Engine::SceneObject* object = scene->CreateObject("<" + Utils::TypeName<T>() + ">");
            T* created = object->AddComponent<T>();
            msInstance() = created;
            if (created->isPersistent()) world.KeepAcrossLoads(*object);
        }
        return msInstance().Get();
    }

    void Awake() override {
        if (!msInstance()) {
            msInstance() = static_cast<T*>(this);
            if (isPersistent() && !Object()->Parent()) Engine::World::Current().KeepAcrossLoads(*Object());
        } else if (msInstance().Get() != this) {
            if (multipleInstanceDestroyStrategy() == DestroyStrategy::SCENEOBJECT) {
                Object()->Destroy();
            } else {
                Destroy();
            }
        }
    }
    void OnDestroy() override {
        if (msInstance().Get() == this) msInstance().Reset();
    }
    void OnApplicationQuit() override { applicationQuit() = true; }

    virtual bool isPersistent() { return true; }
    virtual DestroyStrategy multipleInstanceDestroyStrategy() const { return DestroyStrategy::COMPONENT; }

protected:
    static Engine::Ref<T>& msInstance() {
        static Engine::Ref<T> ref;
        return ref;
    }
    static bool& applicationQuit() {
        static bool quitting = false;
        return quitting;
    }
};

}  // namespace Norvane::Framework
