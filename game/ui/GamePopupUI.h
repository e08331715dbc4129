#pragma once
// Floating texts ("+1") that appear over a point of the 3D world, drift up the screen and fade out; a
// small pool of labels is used in turn.
#include <string>
#include <vector>

#include "engine/core/SceneComponent.h"
#include "engine/di/SignalHub.h"
#include "engine/ui/UIOpacityGroup.h"
#include "engine/ui/UIText.h"
#include "game/PresentationSignals.h"

namespace Engine {
class Camera;
}
namespace Zelbo {
struct GameConfig;
}

namespace Tovik {

class GamePopupUI : public Engine::SceneComponent {
public:
    std::vector<Engine::Ref<Engine::UIText>> popupTexts;
    /// One per label, in the same order: the label's opacity.
    std::vector<Engine::Ref<Engine::UIOpacityGroup>> popupCgs;
    /// How far a popup drifts, in screen pixels.
    Engine::Vec3 defaultOffset{0, 300, 0};
    float duration = 1.5f;

    static void Describe(Engine::TypeBuilder<GamePopupUI>& t);
    void Awake() override;

    void Popup(const Zelbo::GamePopupSignal& signal);
    void ShowPopup(const Engine::Vec3& worldPosition, const std::string& message,
                   const Engine::ColorRGBA& textColor);
    /// Editor test: "Debug" in black at the world origin (the argument is not used).
    void ShowPopupDebug(const Engine::Vec3& endPosOffset);
    /// Alternative effect: grows from nothing at the point plus half the offset while fading out.
    void ScaleUpDownAndFade(const Engine::Vec3& screenPos);
    int LastIndex() const { return _lastIndex; }

private:
    Engine::Vec3 ToScreen(const Engine::Vec3& world);
    static void FadeTo(Engine::UIOpacityGroup* group, float alpha, float duration);

    Engine::Ref<Engine::Camera> _camera;
    int _lastIndex = 0;
    Zelbo::GameConfig* _gameConfig = nullptr;  // injected
};

}  // namespace Tovik
