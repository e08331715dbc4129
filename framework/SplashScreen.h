#pragma once
// Plays the intro video while the first level scene loads in the background, then switches to it.
#include <memory>

#include "engine/core/SceneComponent.h"
#include "engine/platform/VideoPlayer.h"
#include "engine/scene/SceneManager.h"
#include "framework/ILevelSceneSource.h"

namespace Norvane::Framework {

/// Switches a moment after the video ends ("ActivateScene") or at `forceLoadTime` ("ForceLoadScene"),
/// whichever comes first; the other step is cancelled.
class SplashScreen : public Engine::SceneComponent {
public:
    Engine::Ref<Engine::VideoPlayer> videoPlayer;
    int sceneToLoad = 1;  // not read: the level loader chooses
    float waitTimeAfterVideoHasEnded = 0.1f;
    float forceLoadTime = 5.0f;
    ILevelSceneSource* _levelLoader = nullptr;
    std::shared_ptr<Engine::AsyncOperation> sceneLoad;

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void EndReached(Engine::VideoPlayer& source);
    void ActivateScene();
    void ForceLoadScene();

    static void Describe(Engine::TypeBuilder<SplashScreen>& t);

private:
    int endReachedHandle_ = 0;
    bool reportedMissingLoader_ = false;
};

}  // namespace Norvane::Framework
