/*
 * Runs the intro as a race between two timers over one background scene load. Start plays the
 * video and arms the forced switch, Update begins the load once the video is playing, and the end
 * of the video arms the normal switch. Whichever step finds a load releases it and cancels the
 * other.
 */
#include "framework/SplashScreen.h"

#include "engine/core/Log.h"

namespace Norvane::Framework {

void SplashScreen::Describe(Engine::TypeBuilder<SplashScreen>& t) {
    t.Field("videoPlayer", &SplashScreen::videoPlayer);
    t.Field("sceneToLoad", &SplashScreen::sceneToLoad);
    t.Field("waitTimeAfterVideoHasEnded", &SplashScreen::waitTimeAfterVideoHasEnded);
    t.Field("forceLoadTime", &SplashScreen::forceLoadTime);
    t.Inject("_levelLoader", &SplashScreen::_levelLoader, "", true);
    t.Method("ActivateScene", &SplashScreen::ActivateScene);
    t.Method("ForceLoadScene", &SplashScreen::ForceLoadScene);
}

void SplashScreen::Start() {
    if (videoPlayer) {
        endReachedHandle_ = videoPlayer->AddEndReached([this](Engine::VideoPlayer& v) { EndReached(v); });
        videoPlayer->Play();
    }
    // With the default times, a video of 3 s switches at about 3.1 s and cancels this call; one of
    // 6 s is cut off at 5 s.
    Invoke("ForceLoadScene", forceLoadTime);
}

void SplashScreen::Update() {
    if (sceneLoad || !videoPlayer || !videoPlayer->IsPlaying()) return;
    if (!_levelLoader) {
        if (!reportedMissingLoader_) Engine::Log::Error("SplashScreen: no level loader to choose the first scene");
        reportedMissingLoader_ = true;
        return;
    }
    sceneLoad = Engine::SceneManager::Current().LoadSceneAsync(_levelLoader->GetSceneIndexToLoad(),
                                                               Engine::LoadSceneMode::Single);
    // Held back right after the request, so a load that finishes early cannot replace the scene
    // during the video.
    sceneLoad->allowSceneActivation = false;
}

void SplashScreen::OnDestroy() {
    // The callback captures this, so it must not outlive the component.
    if (videoPlayer && endReachedHandle_) videoPlayer->RemoveEndReached(endReachedHandle_);
}

void SplashScreen::EndReached(Engine::VideoPlayer&) { Invoke("ActivateScene", waitTimeAfterVideoHasEnded); }

void SplashScreen::ActivateScene() {
    if (!sceneLoad) return;
    sceneLoad->allowSceneActivation = true;
    CancelInvoke("ForceLoadScene");
}

void SplashScreen::ForceLoadScene() {
    if (!sceneLoad) return;
    sceneLoad->allowSceneActivation = true;
    CancelInvoke("ActivateScene");
}

}  // namespace Norvane::Framework

ZELBO_COMPONENT(Norvane::Framework::SplashScreen, "SplashScreen");
