#pragma once
// The goal of a rope level, on the object that must be delivered: the level is won when the goal
// enters its target, and lost when it leaves the play area or, free of every rope, comes to rest
// anywhere else (so a level never waits on a goal that can no longer move). Until the level starts the
// goal's body is held still, so that the ropes take it up the same way however slow the first frames are.
#include <string>

#include "engine/core/SceneComponent.h"
#include "engine/di/SignalHub.h"

namespace Tovik_Rope {
class RopeCutDetector;
}

namespace Zelbo {

class StorageManager;

class RopeGoal : public Engine::SceneComponent {
public:
    /// The trigger volume the goal must enter.
    Engine::Ref<Engine::SceneObject> target;
    /// The play area in the x-y plane; leaving it fails the level.
    Engine::Vec2 areaMin{-8, -6};
    Engine::Vec2 areaMax{8, 16};
    /// How long a free goal may lie still outside the target before the level is lost.
    float restTime = 1.5f;
    /// Added to the level's score when the goal lands.
    int score = 0;
    /// Shown over the game when the level starts (nothing when empty).
    std::string startMessage;

    static void Describe(Engine::TypeBuilder<RopeGoal>& t);
    void Awake() override;
    void FixedUpdate() override;
    void LevelStarted();
    void OnTriggerEnter(const Engine::Contact& contact) override;

private:
    void Ended();
    bool HeldByRope() const;
    void Finish(bool won);

    Engine::SignalHub* _signalBus = nullptr;
    StorageManager* _storageManager = nullptr;
    Tovik_Rope::RopeCutDetector* _blade = nullptr;  // asked for so that the level's blade exists
    bool _ended = false;
    float _still = 0;
};

}  // namespace Zelbo
