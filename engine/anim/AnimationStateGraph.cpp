/*
 * Describes the graph's records to the type system by field name, looks up states and parameters
 * by name, and checks the graph as a whole. Both lookups return -1 for an unknown name, and
 * Problem is built on them. Once a graph has passed, AnimationStateMachine uses the indices named
 * in its transitions without testing for -1.
 */
#include "engine/anim/AnimationStateGraph.h"

#include "engine/core/TypeRegistry.h"

namespace Engine {

void AnimationStateInfo::Describe(TypeBuilder<AnimationStateInfo>& t) {
    t.Field("name", &AnimationStateInfo::name);
    t.Field("clip", &AnimationStateInfo::clip);
    t.Field("speed", &AnimationStateInfo::speed);
}

void AnimationParameter::Describe(TypeBuilder<AnimationParameter>& t) {
    t.Field("name", &AnimationParameter::name);
    t.Field("value", &AnimationParameter::value);
}

void TransitionCondition::Describe(TypeBuilder<TransitionCondition>& t) {
    t.Field("parameter", &TransitionCondition::parameter);
    t.Field("value", &TransitionCondition::value);
}

void AnimationTransition::Describe(TypeBuilder<AnimationTransition>& t) {
    t.Field("from", &AnimationTransition::from);
    t.Field("to", &AnimationTransition::to);
    t.Field("conditions", &AnimationTransition::conditions);
    t.Field("duration", &AnimationTransition::duration);
    t.Field("atEnd", &AnimationTransition::atEnd);
}

// The strings are the keys of the stored record shown in the header, so existing data depends on
// them.
void AnimationStateGraph::Describe(TypeBuilder<AnimationStateGraph>& t) {
    t.Field("defaultState", &AnimationStateGraph::defaultState);
    t.Field("states", &AnimationStateGraph::states);
    t.Field("parameters", &AnimationStateGraph::parameters);
    t.Field("transitions", &AnimationStateGraph::transitions);
}
ZELBO_TYPE(AnimationStateGraph, "AnimationStateGraph");

// The first match wins, which Problem uses to find repeated names.
int AnimationStateGraph::StateIndex(std::string_view name) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return static_cast<int>(i);
    return -1;
}

int AnimationStateGraph::ParameterIndex(std::string_view name) const {
    for (size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == name) return static_cast<int>(i);
    return -1;
}

std::string AnimationStateGraph::Problem() const {
    for (size_t i = 0; i < states.size(); ++i) {
        if (states[i].name.empty()) return "state " + std::to_string(i) + ": no name";
        // For states Idle, Run, Idle the lookup at index 2 returns 0, so the third is a repeat.
        if (StateIndex(states[i].name) != static_cast<int>(i))
            return "state '" + states[i].name + "' appears twice";
    }
    for (size_t i = 0; i < parameters.size(); ++i)
        if (ParameterIndex(parameters[i].name) != static_cast<int>(i))
            return "parameter '" + parameters[i].name + "' appears twice";
    // An empty default is allowed; the state machine then starts in no state.
    if (!defaultState.empty() && StateIndex(defaultState) < 0)
        return "field 'defaultState': no state '" + defaultState + "'";
    for (size_t i = 0; i < transitions.size(); ++i) {
        const AnimationTransition& t = transitions[i];
        const std::string where = "transition " + std::to_string(i) + ": ";
        // IsAny is tested first because a wildcard source needs no state of that name. The target
        // has no such exemption.
        if (!IsAny(t.from) && StateIndex(t.from) < 0) return where + "no state '" + t.from + "'";
        if (StateIndex(t.to) < 0) return where + "no state '" + t.to + "'";
        for (const TransitionCondition& c : t.conditions)
            if (ParameterIndex(c.parameter) < 0) return where + "no parameter '" + c.parameter + "'";
    }
    return "";
}

}  // namespace Engine
