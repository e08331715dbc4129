#include "game/ui/SwipeGestureView.h"

#include "game/LevelSignals.h"

namespace Tovik {

using namespace Zelbo;

void SwipeGestureView::Describe(Engine::TypeBuilder<SwipeGestureView>& t) {
    t.Field("gestureView", &SwipeGestureView::gestureView);
    t.Inject("_signalBus", &SwipeGestureView::_signalBus);
}

void SwipeGestureView::OnEnable() {
    _signalBus->Subscribe<LevelCompleteSignal>(this, &SwipeGestureView::TurnOffGesture);
    _signalBus->Subscribe<LevelFailSignal>(this, &SwipeGestureView::TurnOffGesture);
}

void SwipeGestureView::OnDisable() {
    _signalBus->Unsubscribe<LevelCompleteSignal>(this, &SwipeGestureView::TurnOffGesture);
    _signalBus->Unsubscribe<LevelFailSignal>(this, &SwipeGestureView::TurnOffGesture);
}

void SwipeGestureView::TurnOffGesture() {
    gestureView->Hide(true);
}

ZELBO_COMPONENT(SwipeGestureView, "Tovik.SwipeGestureView");

}  // namespace Tovik
