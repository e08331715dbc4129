/*
 * Turns a click on the UIButton beside it into a reload of the current level. Awake caches the
 * button, and OnEnable and OnDisable add and remove the click callback through the shared `_click`
 * handle, so a disabled component does not react. The click then runs FindLevelManager and, if it
 * finds one, LoadSame.
 */
#include "game/ui/RestartButton.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/LevelManager.h"

namespace Tovik {

void RestartButton::Describe(Engine::TypeBuilder<RestartButton>& t) {
    t.Inject("_levelManager", &RestartButton::_levelManager, "", true);
    t.Method("OnClick_Restart", &RestartButton::OnClick_Restart);
}

void RestartButton::Awake() {
    _restartButton = Object()->GetComponent<Engine::UIButton>();
}

void RestartButton::OnEnable() {
    if (!_restartButton) {
        Engine::Log::Error("RestartButton on '" + Object()->Path() + "': no UIButton on its object");
        return;
    }
    _click = _restartButton->onClick.Add([this] { OnClick_Restart(); });
}

void RestartButton::OnDisable() {
    if (_restartButton) _restartButton->onClick.Remove(_click);
}

// The injected reference wins; otherwise the loaded scenes are walked root by root and the first
// match is returned. Nothing is cached, so a manager from a newly loaded level is picked up at the
// next click.
Zelbo::LevelManager* RestartButton::FindLevelManager() const {
    if (_levelManager) return _levelManager.Get();
    if (!Engine::World::Exists()) return nullptr;
    for (const auto& scene : Engine::World::Current().Scenes())
        for (const auto& root : scene->Roots())
            if (auto* m = root->GetComponentInChildren<Zelbo::LevelManager>(true)) return m;
    return nullptr;
}

void RestartButton::OnClick_Restart() {
    Zelbo::LevelManager* manager = FindLevelManager();
    if (!manager) {
        Engine::Log::Error("RestartButton on '" + Object()->Path() + "': no LevelManager is loaded");
        return;
    }
    manager->LoadSame();
}

ZELBO_COMPONENT(RestartButton, "Tovik.RestartButton");

}  // namespace Tovik
