/*
 * Shows a gesture picture at a screen position, driven by GameGestureSignal. Signals and the
 * initial reset both pass through UpdateGesture, which places the image and picks the sprite,
 * while SetPicture keeps sprite and opacity in step. With showGestures off, Awake deactivates the
 * image object and later updates return early.
 */
#include "game/ui/GameGestureUI.h"

#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "game/GameConfig.h"

namespace Tovik {

using namespace Zelbo;

void GameGestureUI::Describe(Engine::TypeBuilder<GameGestureUI>& t) {
    t.Field("cursorSprite", &GameGestureUI::cursorSprite);
    t.Field("tapSprite", &GameGestureUI::tapSprite);
    t.Field("dragSprite", &GameGestureUI::dragSprite);
    t.Field("swipeSprite", &GameGestureUI::swipeSprite);
    t.Field("spriteRenderer", &GameGestureUI::spriteRenderer);
    t.Inject("_gameConfig", &GameGestureUI::_gameConfig);
    t.Listen<GameGestureSignal, &GameGestureUI::GestureUpdateSignal>();
}

void GameGestureUI::Awake() {
    _camera = Engine::Camera::Main();
    // Must be read before the UpdateGesture call below, which clears the picture and sets the
    // alpha to 0; read later, the authored opacity would be lost.
    _opacity = spriteRenderer->color.a;
    if (!_gameConfig->visualSettings.showGestures) spriteRenderer->Object()->SetActive(false);
    UpdateGesture(GestureType::None, Engine::Vec3(0));
}

void GameGestureUI::GestureUpdateSignal(const GameGestureSignal& signal) {
    UpdateGesture(signal.GestureType, signal.ScreenPosition);
}

void GameGestureUI::SetPicture(const std::string& sprite) {
    _picture = sprite;
    spriteRenderer->sprite = sprite;
    spriteRenderer->color.a = sprite.empty() ? 0.0f : _opacity;
}

void GameGestureUI::UpdateGesture(GestureType gestureType, const Engine::Vec3& screenPosition) {
    if (!_gameConfig->visualSettings.showGestures) return;
    Engine::SceneObject* image = spriteRenderer->Object();
    image->SetPosition(screenPosition);
    // Undoes the disabling left by an earlier None.
    spriteRenderer->SetEnabled(true);
    switch (gestureType) {
        case GestureType::None:
            SetPicture("");
            spriteRenderer->SetEnabled(false);
            break;
        case GestureType::Cursor:
            SetPicture(cursorSprite);
            break;
        case GestureType::Tap:
            SetPicture(tapSprite);
            break;
        case GestureType::Drag:
            SetPicture(dragSprite);
            break;
        case GestureType::SwipeUp: {
            SetPicture(swipeSprite);
            image->SetPosition(screenPosition);
            // The hand glides 200 up in half a second, for example from y 300 to 500, then
            // vanishes through its alpha while the image stays enabled.
            Engine::Tweens::MoveAxisTo(image, Engine::Axis::Y, image->Position().y + 200, 0.5f)
                .OnComplete([this] { SetPicture(""); });
            break;
        }
        // These three share the swipe picture and stay where they were placed, without a glide.
        case GestureType::SwipeDown:
        case GestureType::SwipeLeft:
        case GestureType::SwipeRight:
            SetPicture(swipeSprite);
            break;
    }
}

ZELBO_COMPONENT(GameGestureUI, "Tovik.GameGestureUI");

}  // namespace Tovik
