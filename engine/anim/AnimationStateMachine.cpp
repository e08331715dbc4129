/*
 * Keeps a current state index and bool values for a graph and turns state changes into calls on
 * the AnimationPlayer. Ready does the setup on the first call that finds both a graph and a
 * player. Evaluate picks a transition and Enter carries it out, as it does for Play, CrossFade and
 * Start. A listener on the player reports back when the current clip has ended, for transitions
 * with atEnd.
 */
#include "engine/anim/AnimationStateMachine.h"

#include "engine/anim/detail/ComponentWhere.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/scene/Resources.h"

namespace Engine {

void AnimationStateMachine::Describe(TypeBuilder<AnimationStateMachine>& t) {
    t.Field("graph", &AnimationStateMachine::graph);
}
ZELBO_COMPONENT(AnimationStateMachine, "AnimationStateMachine");

using detail::Where;

bool AnimationStateMachine::Ready() {
    if (prepared_) return usable_;
    // A missing graph or player may still be set or added: report once, look again on the next call.
    if (!player_ && Object()) player_ = Object()->GetComponent<AnimationPlayer>();
    AnimationPlayer* player = player_.Get();
    if (!graph || !player) {
        if (!reported_)
            Log::Error(
                "AnimationStateMachine on " + Where(*this) +
                (!graph ? ": field 'graph' is not set" : ": needs an AnimationPlayer on the same object"));
        reported_ = true;
        return false;
    }
    // Set before the check, so a graph with a problem is logged once and stays unusable.
    prepared_ = true;
    const std::string problem = graph->Problem();
    if (!problem.empty()) {
        const std::string path = Resources::PathOf(graph.get());
        Log::Error("AnimationStateMachine on " + Where(*this) + ": graph " +
                   (path.empty() ? "(unnamed)" : path) + ": " + problem);
        return false;
    }
    // The lambda holds this, so OnDestroy has to remove it. Ends of other clips are ignored, and a
    // state without a clip never sets the flag.
    listener_ = player->AddEndListener([this](const AnimationClip& c) {
        if (current_ >= 0 && graph->states[current_].clip.get() == &c) reachedEnd_ = true;
    });
    values_.clear();
    for (const AnimationParameter& p : graph->parameters) values_.push_back(p.value);
    usable_ = true;
    return true;
}

void AnimationStateMachine::Awake() {
    Ready();
}

void AnimationStateMachine::OnDestroy() {
    // If Ready never registered a listener, the id is still 0 and nothing is removed.
    if (AnimationPlayer* p = player_.Get()) p->RemoveEndListener(listener_);
}

// A state already entered through Play or CrossFade is kept.
void AnimationStateMachine::Start() {
    if (Ready() && current_ < 0 && !graph->defaultState.empty())
        Enter(graph->StateIndex(graph->defaultState), 0, true);
}

void AnimationStateMachine::Enter(int state, float fade, bool atOnce) {
    current_ = state;
    // An end reached in the previous state must not satisfy atEnd in the new one.
    reachedEnd_ = false;
    AnimationPlayer* player = player_.Get();
    if (!player) return;
    const AnimationStateInfo& s = graph->states[state];
    if (!s.clip)
        player->Stop();
    else if (atOnce)
        player->Play(s.clip, s.speed);
    else
        player->CrossFade(s.clip, fade, s.speed);
}

void AnimationStateMachine::Play(const std::string& state) {
    if (!Ready()) return;
    const int i = graph->StateIndex(state);
    if (i < 0) {
        Log::Warning("AnimationStateMachine on " + Where(*this) + ": no state '" + state + "'");
        return;
    }
    Enter(i, 0, true);
}

void AnimationStateMachine::CrossFade(const std::string& state, float fade) {
    if (!Ready()) return;
    const int i = graph->StateIndex(state);
    if (i < 0) {
        Log::Warning("AnimationStateMachine on " + Where(*this) + ": no state '" + state + "'");
        return;
    }
    Enter(i, fade, false);
}

void AnimationStateMachine::SetBool(const std::string& parameter, bool value) {
    if (!Ready()) return;
    const int i = graph->ParameterIndex(parameter);
    if (i < 0) {
        Log::Warning("AnimationStateMachine on " + Where(*this) + ": no parameter '" + parameter + "'");
        return;
    }
    values_[i] = value;
}

// Being const it cannot run Ready, so it answers false until another call has prepared the
// component.
bool AnimationStateMachine::GetBool(const std::string& parameter) const {
    if (!usable_) return false;
    const int i = graph->ParameterIndex(parameter);
    return i >= 0 && values_[i];
}

std::string AnimationStateMachine::CurrentState() const {
    return (usable_ && current_ >= 0) ? graph->states[current_].name : "";
}

// List order is priority, and at most one transition is taken per call. Before a state is entered
// current_ is -1, so only wildcard transitions can match.
void AnimationStateMachine::Evaluate() {
    if (!Ready()) return;
    for (const AnimationTransition& t : graph->transitions) {
        const int to = graph->StateIndex(t.to);
        if (to == current_) continue;
        if (!AnimationStateGraph::IsAny(t.from) && graph->StateIndex(t.from) != current_) continue;
        bool holds = true;
        // Problem has made sure the parameter exists, so the index is not -1.
        for (const TransitionCondition& c : t.conditions)
            if (values_[graph->ParameterIndex(c.parameter)] != c.value) holds = false;
        // The flag stays set until the next Enter, so on a looping clip atEnd is met from the end
        // of the first loop onwards.
        if (holds && t.atEnd) holds = reachedEnd_;
        if (!holds) continue;
        Enter(to, t.duration, false);
        return;
    }
}

}  // namespace Engine
