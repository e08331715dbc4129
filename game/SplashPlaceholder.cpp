#include "game/SplashPlaceholder.h"

#include "game/LevelLoader.h"

namespace Zelbo {

void SplashPlaceholder::Describe(Engine::TypeBuilder<SplashPlaceholder>& t) {
    t.Field("delay", &SplashPlaceholder::delay);
    t.Inject("_levelLoader", &SplashPlaceholder::_levelLoader);
    t.Method("ActivateScene", &SplashPlaceholder::ActivateScene);
}

void SplashPlaceholder::Update() {
    // In Update rather than Start: the loader reads the stored level in its own first frame.
    if (sceneLoad) return;
    sceneLoad = Engine::SceneManager::Current().LoadSceneAsync(_levelLoader->GetSceneIndexToLoad(),
                                                               Engine::LoadSceneMode::Single);
    sceneLoad->allowSceneActivation = false;
    Invoke("ActivateScene", delay);
}

void SplashPlaceholder::ActivateScene() {
    if (sceneLoad) sceneLoad->allowSceneActivation = true;
}

ZELBO_COMPONENT(SplashPlaceholder, "SplashPlaceholder");

}  // namespace Zelbo
