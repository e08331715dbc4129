#pragma once
// Forwards the swipes that the gesture listeners on its own object recognise as the scene's swipe
// signal. Which gestures count (directions, distance, time) is each listener's own setting.
#include <vector>

#include "engine/core/SceneComponent.h"
#include "engine/di/SignalHub.h"
#include "engine/ui/UIGestureListener.h"

namespace Tovik {

class SwipeInput : public Engine::SceneComponent {
public:
    static void Describe(Engine::TypeBuilder<SwipeInput>& t);
    void Awake() override;
    void OnEnable() override { RegisterSwipes(); }
    void OnDisable() override { UnregisterSwipes(); }

    void RegisterSwipes();
    void UnregisterSwipes();
    void OnGestureAction(const Engine::UITouchInfo& touchInfo);

private:
    struct Registration {
        Engine::Ref<Engine::UIGestureListener> listener;
        Engine::CallbackList<const Engine::UITouchInfo&>::Handle handle = 0;
    };
    Engine::SignalHub* _signalBus = nullptr;  // injected
    std::vector<Engine::Ref<Engine::UIGestureListener>> _swipes;
    std::vector<Registration> _registered;
};

}  // namespace Tovik
