#pragma once
// Runs an animation state graph on the animation player of the same object: plays its default state
// before the first frame, takes the first transition whose conditions hold once per frame (a cross-fade
// of the transition's duration), and lets code play a state at once or set the bool parameters.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationPlayer.h"
#include "engine/anim/AnimationStateGraph.h"
#include "engine/core/SceneComponent.h"

namespace Engine {

class AnimationStateMachine : public SceneComponent {
public:
    std::shared_ptr<AnimationStateGraph> graph;
    static void Describe(TypeBuilder<AnimationStateMachine>& t);

    /// Starts the named state from its beginning at once.
    void Play(const std::string& state);
    /// Fades to the named state (negative: the player's default fade).
    void CrossFade(const std::string& state, float fade = -1);
    void SetBool(const std::string& parameter, bool value);
    bool GetBool(const std::string& parameter) const;
    /// The current state's name ("" before any).
    std::string CurrentState() const;
    bool IsInState(const std::string& state) const { return CurrentState() == state; }

    /// Takes a transition if one applies (the frame phase does this each frame).
    void Evaluate();

    void Awake() override;
    void Start() override;
    void Update() override { Evaluate(); }
    void OnDestroy() override;

private:
    bool Ready();
    void Enter(int state, float fade, bool atOnce);

    Ref<AnimationPlayer> player_;
    int listener_ = 0;
    bool reachedEnd_ = false;
    std::vector<bool> values_;
    int current_ = -1;
    bool prepared_ = false;
    bool usable_ = false;
    bool reported_ = false;
};

}  // namespace Engine
