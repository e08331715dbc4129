#pragma once
// The screen-space aiming overlay: a line from the press point to the finger (optional) and, for the
// ground jump, an arrow at the press point that turns with the pull. Neither outlives its gesture: the
// end of the gesture hides both, and a landing that cancels a dash aim hides its line.
#include <string>

#include "engine/core/SceneComponent.h"
#include "engine/di/SignalHub.h"
#include "game/GameSignals.h"
#include "game/PresentationSignals.h"

namespace Engine {
class Camera;
class UIImage;
class UIPolyline;
}  // namespace Engine

namespace Zelbo {

class UIGameVisual : public Engine::SceneComponent {
public:
    bool _showLine = false;
    Engine::Ref<Engine::UIPolyline> line;
    Engine::Ref<Engine::UIImage> anchorImage;
    std::string dashAnchorSprite;
    std::string projectileAnchorSprite;

    static void Describe(Engine::TypeBuilder<UIGameVisual>& t);
    void Awake() override;

    void DashAimStart(const GameSignals::DashAimStartSignal& signal);
    void DashAiming(const GameSignals::DashAimingSignal& signal);
    void DashRelease(const GameSignals::DashReleaseSignal& signal);
    void ProjectileAimStart(const GameSignals::ProjectileAimStartSignal& signal);
    void ProjectileAiming(const GameSignals::ProjectileAimingSignal& signal);
    void ProjectileRelease(const GameSignals::ProjectileReleaseSignal& signal);
    void Landed(const GameSignals::PlayerLandSignal& signal);
    void GestureUpdate(const GameGestureSignal& signal);

    /// The arrow's turn for a pull vector, degrees about the screen's normal.
    static float ArrowAngle(Engine::Vec2 aimDirection);

private:
    void SetLinePoint(size_t index, Engine::Vec2 screen);
    void ShowLine(bool show);
    void HideArrow();

    Engine::Camera* _camera = nullptr;
};

}  // namespace Zelbo
