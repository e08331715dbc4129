#pragma once
// A swipe-hint panel that is hidden at once when the level ends either way.
#include "engine/core/SceneComponent.h"
#include "engine/di/SignalHub.h"
#include "engine/ui/UIView.h"

namespace Tovik {

class SwipeGestureView : public Engine::SceneComponent {
public:
    Engine::Ref<Engine::UIView> gestureView;

    static void Describe(Engine::TypeBuilder<SwipeGestureView>& t);
    void TurnOffGesture();

private:
};

}  // namespace Tovik
