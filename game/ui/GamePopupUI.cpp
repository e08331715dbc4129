/*
 * Places a pooled label at the screen projection of a world point, then moves and fades it with
 * two tweens of equal duration. Popup signals and the debug call both go through ShowPopup, which
 * takes the label at _lastIndex and then advances that index. Texts and opacity groups are matched
 * by position in their lists.
 */
#include "game/ui/GamePopupUI.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "game/GameConfig.h"

namespace Tovik {

using namespace Zelbo;

void GamePopupUI::Describe(Engine::TypeBuilder<GamePopupUI>& t) {
    t.Field("popupTexts", &GamePopupUI::popupTexts);
    t.Field("popupCgs", &GamePopupUI::popupCgs);
    t.Field("defaultOffset", &GamePopupUI::defaultOffset);
    t.Field("duration", &GamePopupUI::duration);
    t.Inject("_gameConfig", &GamePopupUI::_gameConfig);
    t.Listen<GamePopupSignal, &GamePopupUI::Popup>();
}

void GamePopupUI::Awake() {
    _camera = Engine::Camera::Main();
    // Labels start invisible, so nothing shows before the first popup.
    for (auto& cg : popupCgs)
        if (cg) cg->alpha = 0;
}

void GamePopupUI::Popup(const GamePopupSignal& signal) {
    ShowPopup(signal.WorldPosition, signal.Message, signal.TextColor);
}

Engine::Vec3 GamePopupUI::ToScreen(const Engine::Vec3& world) {
    // The level's camera may come up after this scene; look again when there was none at creation.
    if (!_camera) _camera = Engine::Camera::Main();
    if (_camera) return _camera->WorldToScreenPoint(world);
    Engine::Log::Warning("GamePopupUI on '" + Object()->Path() +
                         "': no main camera, the popup shows at the world point");
    return world;
}

// Both tween callbacks go through a Ref, so if the group is gone the read gives 0 and the write is
// skipped.
void GamePopupUI::FadeTo(Engine::UIOpacityGroup* group, float alpha, float seconds) {
    Engine::Ref<Engine::UIOpacityGroup> ref(group);
    Engine::Tweens::FloatTo([ref] { return ref ? ref->alpha : 0.0f; },
                            [ref](float a) {
                                if (ref) ref->alpha = a;
                            },
                            alpha, seconds, group);
}

void GamePopupUI::ShowPopup(const Engine::Vec3& worldPosition, const std::string& message,
                            const Engine::ColorRGBA& textColor) {
    if (!_gameConfig->visualSettings.showPopup) return;
    // Also keeps the modulo at the end from dividing by zero.
    if (popupTexts.empty()) return;
    const Engine::Vec3 screen = ToScreen(worldPosition);
    const size_t i = static_cast<size_t>(_lastIndex);
    Engine::UIText* label = popupTexts[i].Get();
    // The group list may be shorter than the label list; such a label drifts without fading.
    Engine::UIOpacityGroup* group = i < popupCgs.size() ? popupCgs[i].Get() : nullptr;
    if (label) {
        label->Object()->SetPosition(screen);
        label->SetText(message);
        label->color = textColor;
        // With the defaults, a label placed at y 500 ends at y 800 after 1.5 seconds.
        Engine::Tweens::MoveTo(label->Object(), screen + defaultOffset, duration);
    }
    if (group) {
        // An earlier fade left this group at 0, so it has to be opaque again before the new fade
        // starts.
        group->alpha = 1;
        FadeTo(group, 0, duration);
    }
    // Three labels are used in the order 0, 1, 2, 0, so a new popup takes over the one used
    // longest ago. The index moves on even when the slot's label is empty.
    _lastIndex = (_lastIndex + 1) % static_cast<int>(popupTexts.size());
}

void GamePopupUI::ShowPopupDebug(const Engine::Vec3&) {
    ShowPopup(Engine::Vec3(0), "Debug", Engine::ColorRGBA(0, 0, 0, 1));
}

void GamePopupUI::ScaleUpDownAndFade(const Engine::Vec3& screenPos) {
    if (popupTexts.empty()) return;
    const size_t i = static_cast<size_t>(_lastIndex);
    if (Engine::UIText* label = popupTexts[i].Get()) {
        Engine::SceneObject* o = label->Object();
        // With the default offset the label sits 150 pixels above the point, and it reaches full
        // size halfway through the fade.
        o->SetPosition(screenPos + defaultOffset * 0.5f);
        o->SetLocalScale(Engine::Vec3(0));
        Engine::Tweens::ScaleTo(o, 1.0f, duration * 0.5f);
    }
    if (i < popupCgs.size() && popupCgs[i]) FadeTo(popupCgs[i].Get(), 0, duration);
}

ZELBO_COMPONENT(GamePopupUI, "Tovik.GamePopupUI");

}  // namespace Tovik
