/*
 * Turns a component's requests for enabling, destruction, timed calls and routines into calls on
 * the current world. Timed calls arrive by method name, which the component's type resolves to an
 * index, and the world is given that index. Without a world nothing is passed on, though
 * SetEnabled still stores its flag.
 */
#include "engine/core/SceneComponent.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace Engine {

SceneComponent::~SceneComponent() {
    life_->alive = false;
    // A component freed without its destroy phase (an object tree dropped while a file was being built)
    // must not stay in the world's list.
    if (World::Exists()) World::Current().ForgetComponent(this);
}

std::string SceneComponent::TypeName() const {
    if (type_ && !type_->name.empty()) return type_->name;
    return TypeRegistry::NameOf(typeid(*this));
}

void SceneComponent::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // On an inactive object only the flag changes; SceneObject::PropagateActivation hands the
    // component to the world once the object becomes active.
    if (!object_ || !object_->ActiveInHierarchy() || destroyed_ || !World::Exists()) return;
    if (enabled) World::Current().RunAwakeAndEnable(this);
    else World::Current().RunDisable(this);
}

void SceneComponent::Destroy() {
    if (destroyed_ || !World::Exists()) return;
    World::Current().QueueDestroy(this);
}

namespace {
// Gives -1 both for a component without a type and for a method its type does not describe; the
// callers then schedule nothing.
int MethodIndexOrWarn(const SceneComponent& c, std::string_view method) {
    const int index = c.Type() ? c.Type()->MethodIndex(method) : -1;
    if (index < 0) {
        Log::Warning("Trying to invoke method " + c.TypeName() + "." + std::string(method) +
                     ", which is not described and cannot be called.");
    }
    return index;
}
}  // namespace

void SceneComponent::Invoke(std::string_view method, float delay) {
    const int index = MethodIndexOrWarn(*this, method);
    if (index >= 0 && World::Exists()) World::Current().ScheduleCall(this, index, delay, 0);
}

void SceneComponent::InvokeRepeating(std::string_view method, float delay, float rate) {
    const int index = MethodIndexOrWarn(*this, method);
    if (index < 0 || !World::Exists()) return;
    // Invoke passes a rate of 0 for a call that does not repeat, so a repeating one needs more
    // than that.
    if (rate <= 0) {
        Log::Warning("InvokeRepeating of " + TypeName() + "." + std::string(method) + " needs a rate above 0.");
        return;
    }
    World::Current().ScheduleCall(this, index, delay, rate);
}

void SceneComponent::CancelInvoke() {
    if (World::Exists()) World::Current().CancelCalls(this, -1);
}

void SceneComponent::CancelInvoke(std::string_view method) {
    const int index = type_ ? type_->MethodIndex(method) : -1;
    // An unknown name must stop here: -1 is what CancelInvoke() passes to cancel every call of
    // this component.
    if (index >= 0 && World::Exists()) World::Current().CancelCalls(this, index);
}

bool SceneComponent::IsInvoking() const { return World::Exists() && World::Current().HasCalls(this, -1); }

bool SceneComponent::IsInvoking(std::string_view method) const {
    const int index = type_ ? type_->MethodIndex(method) : -1;
    return index >= 0 && World::Exists() && World::Current().HasCalls(this, index);
}

RoutineHandle SceneComponent::StartRoutine(Routine routine) {
    if (!World::Exists()) return {};
    // Only the object's activity is tested, so a disabled component on an active object passes.
    if (!object_ || !object_->ActiveInHierarchy()) {
        Log::Warning("Routine of " + TypeName() + " could not start because its object is inactive.");
        return {};
    }
    return World::Current().StartRoutine(this, std::move(routine));
}

void SceneComponent::StopRoutine(const RoutineHandle& handle) {
    // An empty handle is ignored, because a null state is what StopAllRoutines passes to stop them
    // all.
    if (handle.State() && World::Exists()) World::Current().StopRoutines(this, handle.State().get());
}

void SceneComponent::StopAllRoutines() {
    if (World::Exists()) World::Current().StopRoutines(this, nullptr);
}

}  // namespace Engine
