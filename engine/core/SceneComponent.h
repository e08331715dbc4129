#pragma once
// A unit of behaviour attached to a SceneObject, driven by the lifecycle phases of the frame.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ComponentCast.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Math.h"

namespace Engine {

class SceneObject;
class World;

/// A contact notice from physics: the other collider, its object and the contact point.
struct Contact {
    SceneComponent* otherCollider = nullptr;
    SceneObject* otherObject = nullptr;
    Vec3 point{0, 0, 0};
    Vec3 normal{0, 0, 0};
    Vec3 relativeVelocity{0, 0, 0};
};

class SceneComponent {
public:
    SceneComponent() = default;
    virtual ~SceneComponent();
    SceneComponent(const SceneComponent&) = delete;
    SceneComponent& operator=(const SceneComponent&) = delete;

    SceneObject* Object() const { return object_; }
    const TypeInfo* Type() const { return type_; }
    /// The registered type name (for logs and reports).
    std::string TypeName() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Enabled and on an object that is active in the hierarchy.
    bool IsActiveAndEnabled() const { return enabledActive_; }
    bool IsDestroyed() const { return destroyed_; }
    /// Removes the component at the end of the frame.
    void Destroy();

    // Timed calls of this component's own methods by name, in game time.
    void Invoke(std::string_view method, float delay);
    void InvokeRepeating(std::string_view method, float delay, float rate);
    void CancelInvoke();
    void CancelInvoke(std::string_view method);
    bool IsInvoking() const;
    bool IsInvoking(std::string_view method) const;

    // Stepwise routines owned by this component, stopped with it or when its object is deactivated.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

    const std::shared_ptr<LifeToken>& LifeHandle() const { return life_; }
    /// The number of this object's concrete class (see ComponentCast).
    uint32_t ClassIndex() const {
        if (classIndex_ == kNoClassIndex) classIndex_ = detail::ClassIndexOf(typeid(*this));
        return classIndex_;
    }

    // Lifecycle phases, in frame order. Overrides need not call the base.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // Contact notices, delivered by physics after each step.
    virtual void OnTriggerEnter(const Contact&) {}
    virtual void OnTriggerExit(const Contact&) {}
    virtual void OnCollisionEnter(const Contact&) {}
    // Application notices.
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class SceneObject;
    friend class World;

    SceneObject* object_ = nullptr;
    const TypeInfo* type_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enabledActive_ = false;  // OnEnable ran without a matching OnDisable
    bool started_ = false;
    bool destroyed_ = false;
    bool injected_ = false;
    bool listening_ = false;  // the type's signal listeners are subscribed
    uint32_t worldIndex_ = 0;
    uint32_t phaseIndex_[int(ComponentPhase::Count)] = {};  // places in the world's phase lists
    static constexpr uint32_t kNoClassIndex = UINT32_MAX;
    mutable uint32_t classIndex_ = kNoClassIndex;
    std::vector<uint32_t> timers_;  // slots of this component's pending timed calls
    std::shared_ptr<LifeToken> life_ = std::make_shared<LifeToken>();
};

}  // namespace Engine

/// Registers a component type under its name for scene files, once, in the type's source file.
#define ZELBO_COMPONENT(T, NAME)                                                   \
    [[maybe_unused]] static const bool ZELBO_CONCAT(zelboRegistrar, __COUNTER__) = \
        ::Engine::RegisterComponentType<T>(NAME)
