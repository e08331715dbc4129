/*
 * Collects the gesture listeners on its object once in Awake, subscribes to them while enabled,
 * and fires a swipe signal with the direction of each gesture they report.
 */
#include "game/input/SwipeInput.h"

#include "engine/core/SceneObject.h"
#include "game/input/SwipeInputInstaller.h"

namespace Tovik {

void SwipeInput::Describe(Engine::TypeBuilder<SwipeInput>& t) {
    t.Inject("_signalBus", &SwipeInput::_signalBus);
}

void SwipeInput::Awake() {
    _swipes.clear();
    for (Engine::UIGestureListener* l : Object()->GetComponents<Engine::UIGestureListener>())
        _swipes.emplace_back(l);
}

// Keeps each handle with its listener so that exactly this subscription can be removed. Calls must
// be paired with UnregisterSwipes: a second one in a row would fire the signal twice per swipe.
void SwipeInput::RegisterSwipes() {
    for (const auto& ref : _swipes)
        if (Engine::UIGestureListener* l = ref.Get())
            _registered.push_back(
                {ref, l->onGesture.Add([this](const Engine::UITouchInfo& info) { OnGestureAction(info); })});
}

// The callbacks capture this component, so they must be gone before it is; listeners that no
// longer exist are skipped.
void SwipeInput::UnregisterSwipes() {
    for (const Registration& r : _registered)
        if (Engine::UIGestureListener* l = r.listener.Get()) l->onGesture.Remove(r.handle);
    _registered.clear();
}

void SwipeInput::OnGestureAction(const Engine::UITouchInfo& touchInfo) {
    _signalBus->Fire(SwipeInputInstaller::SwipeGestureSignal{touchInfo.direction});
}

ZELBO_COMPONENT(SwipeInput, "Tovik.SwipeInput");

}  // namespace Tovik
