/*
 * Routes both level-end signals to one handler that hides the hint panel; `gestureView` must be
 * set before either signal arrives, as the handler uses it directly.
 */
#include "game/ui/SwipeGestureView.h"

#include "game/LevelSignals.h"

namespace Tovik {

using namespace Zelbo;

void SwipeGestureView::Describe(Engine::TypeBuilder<SwipeGestureView>& t) {
    t.Field("gestureView", &SwipeGestureView::gestureView);
    t.Listen<LevelCompleteSignal, &SwipeGestureView::TurnOffGesture>();
    t.Listen<LevelFailSignal, &SwipeGestureView::TurnOffGesture>();
}

void SwipeGestureView::TurnOffGesture() {
    gestureView->Hide(true);
}

ZELBO_COMPONENT(SwipeGestureView, "Tovik.SwipeGestureView");

}  // namespace Tovik
