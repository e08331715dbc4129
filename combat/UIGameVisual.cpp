/*
 * Turns aiming signals into a two-point line and an arrow image. A gesture runs through start,
 * aiming and release: start puts both line ends at the press, aiming moves point 1, and release
 * hides what was shown. The arrow is driven by the projectile handlers alone. Landed and
 * GestureUpdate hide the line without asking `_showLine`, so it goes away even if that flag was
 * switched off during the gesture.
 */
#include "combat/UIGameVisual.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIPolyline.h"

namespace Zelbo {

using Engine::Vec2;

void UIGameVisual::Describe(Engine::TypeBuilder<UIGameVisual>& t) {
    t.Listen<GameSignals::DashAimStartSignal, &UIGameVisual::DashAimStart>();
    t.Listen<GameSignals::DashAimingSignal, &UIGameVisual::DashAiming>();
    t.Listen<GameSignals::DashReleaseSignal, &UIGameVisual::DashRelease>();
    t.Listen<GameSignals::ProjectileAimStartSignal, &UIGameVisual::ProjectileAimStart>();
    t.Listen<GameSignals::ProjectileAimingSignal, &UIGameVisual::ProjectileAiming>();
    t.Listen<GameSignals::ProjectileReleaseSignal, &UIGameVisual::ProjectileRelease>();
    t.Listen<GameSignals::PlayerLandSignal, &UIGameVisual::Landed>();
    t.Listen<GameGestureSignal, &UIGameVisual::GestureUpdate>();
    t.Field("_showLine", &UIGameVisual::_showLine);
    t.Field("line", &UIGameVisual::line);
    t.Field("anchorImage", &UIGameVisual::anchorImage);
    t.Field("dashAnchorSprite", &UIGameVisual::dashAnchorSprite);
    t.Field("projectileAnchorSprite", &UIGameVisual::projectileAnchorSprite);
}

void UIGameVisual::Awake() {
    _camera = Engine::Camera::Main();
    if (Engine::UIImage* img = anchorImage.Get()) img->Object()->SetActive(false);
}

// 57.29578 is 180/pi, so the result lies between -180 and 180, measured from the positive x axis
// towards positive y. A pull of (0, 1) gives 90, (-1, 0) gives 180, and a zero pull gives 0.
float UIGameVisual::ArrowAngle(Vec2 aimDirection) {
    return std::atan2(aimDirection.y, aimDirection.x) * 57.29578f;
}

void UIGameVisual::SetLinePoint(size_t index, Vec2 screen) {
    Engine::UIPolyline* l = line.Get();
    if (!l) return;
    // Grows the list on first use. The start handlers set point 0 before point 1, so on an empty
    // line each new slot is the one written just below.
    if (l->points.size() <= index) l->points.resize(index + 1, screen);
    // Points are kept relative to the line object: with the object at (100, 50), a touch at (300,
    // 200) is stored as (200, 150). Rotation and scale are not undone.
    const Engine::Vec3 origin = l->Object()->Position();
    l->points[index] = screen - Vec2(origin.x, origin.y);
}

void UIGameVisual::ShowLine(bool show) {
    if (Engine::UIPolyline* l = line.Get()) l->Object()->SetActive(show);
}

void UIGameVisual::HideArrow() {
    if (Engine::UIImage* img = anchorImage.Get()) img->Object()->SetActive(false);
}

void UIGameVisual::ProjectileAimStart(const GameSignals::ProjectileAimStartSignal& s) {
    if (Engine::UIImage* img = anchorImage.Get()) {
        img->Object()->SetActive(true);
        img->Object()->SetPosition(Engine::Vec3(s.TouchPosition.x, s.TouchPosition.y, 0));
        img->sprite = projectileAnchorSprite;
    }
    if (_showLine) {
        // Both ends at the press, so nothing of the previous gesture shows before the finger moves.
        SetLinePoint(0, s.TouchPosition);
        SetLinePoint(1, s.TouchPosition);
        ShowLine(true);
    }
}

void UIGameVisual::ProjectileAiming(const GameSignals::ProjectileAimingSignal& s) {
    // Point 0 stays at the press.
    if (_showLine) SetLinePoint(1, s.TouchPosition);
    if (Engine::UIImage* img = anchorImage.Get())
        img->Object()->SetLocalEulerAngles(Engine::Vec3(0, 0, ArrowAngle(s.AimDirection)));
}

void UIGameVisual::ProjectileRelease(const GameSignals::ProjectileReleaseSignal&) {
    // Not tied to `_showLine`, which governs the line alone.
    HideArrow();
    if (_showLine) ShowLine(false);
}

void UIGameVisual::DashAimStart(const GameSignals::DashAimStartSignal& s) {
    if (!_showLine) return;
    SetLinePoint(0, s.TouchPosition);
    SetLinePoint(1, s.TouchPosition);
    ShowLine(true);
}

void UIGameVisual::DashAiming(const GameSignals::DashAimingSignal& s) {
    if (_showLine) SetLinePoint(1, s.TouchPosition);
}

void UIGameVisual::DashRelease(const GameSignals::DashReleaseSignal&) {
    if (_showLine) ShowLine(false);
}

void UIGameVisual::Landed(const GameSignals::PlayerLandSignal&) {
    // The arrow is left alone, since it belongs to the ground jump and not to a dash.
    ShowLine(false);
}

void UIGameVisual::GestureUpdate(const GameGestureSignal& s) {
    // Any other type means a gesture is still going on. None clears the overlay whether or not a
    // release signal came.
    if (s.GestureType != GestureType::None) return;
    HideArrow();
    ShowLine(false);
}

ZELBO_COMPONENT(UIGameVisual, "UIGameVisual");

}  // namespace Zelbo
