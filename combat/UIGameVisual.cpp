#include "combat/UIGameVisual.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIPolyline.h"

namespace Zelbo {

using Engine::Vec2;

void UIGameVisual::Describe(Engine::TypeBuilder<UIGameVisual>& t) {
    t.Inject("_signalBus", &UIGameVisual::_signalBus);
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

void UIGameVisual::OnEnable() {
    _signalBus->Subscribe<GameSignals::DashAimStartSignal>(this, &UIGameVisual::DashAimStart);
    _signalBus->Subscribe<GameSignals::DashAimingSignal>(this, &UIGameVisual::DashAiming);
    _signalBus->Subscribe<GameSignals::DashReleaseSignal>(this, &UIGameVisual::DashRelease);
    _signalBus->Subscribe<GameSignals::ProjectileAimStartSignal>(this, &UIGameVisual::ProjectileAimStart);
    _signalBus->Subscribe<GameSignals::ProjectileAimingSignal>(this, &UIGameVisual::ProjectileAiming);
    _signalBus->Subscribe<GameSignals::ProjectileReleaseSignal>(this, &UIGameVisual::ProjectileRelease);
    _signalBus->Subscribe<GameSignals::PlayerLandSignal>(this, &UIGameVisual::Landed);
    _signalBus->Subscribe<GameGestureSignal>(this, &UIGameVisual::GestureUpdate);
}

void UIGameVisual::OnDisable() {
    _signalBus->Unsubscribe<GameSignals::DashAimStartSignal>(this, &UIGameVisual::DashAimStart);
    _signalBus->Unsubscribe<GameSignals::DashAimingSignal>(this, &UIGameVisual::DashAiming);
    _signalBus->Unsubscribe<GameSignals::DashReleaseSignal>(this, &UIGameVisual::DashRelease);
    _signalBus->Unsubscribe<GameSignals::ProjectileAimStartSignal>(this, &UIGameVisual::ProjectileAimStart);
    _signalBus->Unsubscribe<GameSignals::ProjectileAimingSignal>(this, &UIGameVisual::ProjectileAiming);
    _signalBus->Unsubscribe<GameSignals::ProjectileReleaseSignal>(this, &UIGameVisual::ProjectileRelease);
    _signalBus->Unsubscribe<GameSignals::PlayerLandSignal>(this, &UIGameVisual::Landed);
    _signalBus->Unsubscribe<GameGestureSignal>(this, &UIGameVisual::GestureUpdate);
}

float UIGameVisual::ArrowAngle(Vec2 aimDirection) {
    return std::atan2(aimDirection.y, aimDirection.x) * 57.29578f;
}

void UIGameVisual::SetLinePoint(size_t index, Vec2 screen) {
    Engine::UIPolyline* l = line.Get();
    if (!l) return;
    if (l->points.size() <= index) l->points.resize(index + 1, screen);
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
    if (_showLine) SetLinePoint(1, s.TouchPosition);
    if (Engine::UIImage* img = anchorImage.Get())
        img->Object()->SetLocalEulerAngles(Engine::Vec3(0, 0, ArrowAngle(s.AimDirection)));
}

void UIGameVisual::ProjectileRelease(const GameSignals::ProjectileReleaseSignal&) {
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
    ShowLine(false);
}

void UIGameVisual::GestureUpdate(const GameGestureSignal& s) {
    if (s.GestureType != GestureType::None) return;
    HideArrow();
    ShowLine(false);
}

ZELBO_COMPONENT(UIGameVisual, "UIGameVisual");

}  // namespace Zelbo
