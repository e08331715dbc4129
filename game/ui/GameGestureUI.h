#pragma once
// The on-screen hand that follows the finger and shows which gesture is being made: the cursor under the
// finger from the press, following it while pulling, hidden on release.
#include <string>

#include "engine/core/SceneComponent.h"
#include "engine/di/SignalHub.h"
#include "engine/ui/UIImage.h"
#include "game/GestureType.h"
#include "game/PresentationSignals.h"

namespace Engine {
class Camera;
}
namespace Zelbo {
struct GameConfig;
}

namespace Tovik {

class GameGestureUI : public Engine::SceneComponent {
public:
    /// The gesture-hint kinds (None, Cursor, Tap, Drag, SwipeUp, SwipeDown, SwipeLeft, SwipeRight).
    using GestureType = Zelbo::GestureType;

    // Pictures by sprite resource path.
    std::string cursorSprite;
    std::string tapSprite;
    std::string dragSprite;
    std::string swipeSprite;
    /// The image element that shows them.
    Engine::Ref<Engine::UIImage> spriteRenderer;

    static void Describe(Engine::TypeBuilder<GameGestureUI>& t);
    void Awake() override;

    void GestureUpdateSignal(const Zelbo::GameGestureSignal& signal);
    void UpdateGesture(GestureType gestureType, const Engine::Vec3& screenPosition);
    /// The picture shown now ("" when cleared).
    const std::string& Picture() const { return _picture; }

private:
    /// An image without a picture draws nothing (its authored opacity comes back with the next picture).
    void SetPicture(const std::string& sprite);

    Engine::Ref<Engine::Camera> _camera;
    Zelbo::GameConfig* _gameConfig = nullptr;  // injected
    std::string _picture;
    float _opacity = 1;
};

}  // namespace Tovik
