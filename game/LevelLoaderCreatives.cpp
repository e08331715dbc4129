/*
 * Polls the N key each frame and steps to the scene with the next build index; LoadNext is also
 * registered as a method, so it can be invoked without the key.
 */
#include "game/LevelLoaderCreatives.h"

#include "engine/input/Input.h"
#include "engine/scene/SceneManager.h"

namespace Zelbo {

void LevelLoaderCreatives::Describe(Engine::TypeBuilder<LevelLoaderCreatives>& t) {
    t.Field("levelName", &LevelLoaderCreatives::levelName);
    t.Method("LoadNext", &LevelLoaderCreatives::LoadNext);
}

void LevelLoaderCreatives::Update() {
    if (Engine::Input::KeyDown(Engine::Key::N)) LoadNext();
}

void LevelLoaderCreatives::LoadNext() {
    auto& scenes = Engine::SceneManager::Current();
    Engine::Scene* active = scenes.GetActiveScene();
    // Without an active scene, the count starts from the scene that holds this object.
    const int index = active ? active->BuildIndex() : Object()->GetScene()->BuildIndex();
    scenes.LoadScene(index + 1, Engine::LoadSceneMode::Single);
}

ZELBO_COMPONENT(LevelLoaderCreatives, "LevelLoaderCreatives");

}  // namespace Zelbo
