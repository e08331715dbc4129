#pragma once
// The region a level is played in. While the level runs, its target (the hero) leaving it off either
// side or falling below it fails the level at once, so that no level is left running with the hero
// where it can neither win nor lose. Above the region is open: a high jump comes back down.
#include "engine/core/SceneComponent.h"
#include "engine/di/SignalHub.h"

namespace Zelbo {

class PlayArea : public Engine::SceneComponent {
public:
    Engine::Ref<Engine::SceneObject> target;
    /// World x of the left and right edges.
    float left = -5, right = 5;
    /// World y below which the target has fallen out.
    float bottom = -2;

    static void Describe(Engine::TypeBuilder<PlayArea>& t);
    void Update() override;

    bool Contains(const Engine::Vec3& position) const;

private:
    void LevelStart() { _running = true; }
    void LevelEnd() { _running = false; }

    Engine::SignalHub* _signalBus = nullptr;  // injected
    bool _running = false;
};

}  // namespace Zelbo
