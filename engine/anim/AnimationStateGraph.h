#pragma once
// An animation state machine as data: named states mapped to clips, bool parameters with their start
// values, and transitions taken when their conditions hold. Stored as a record:
//   {"type": "AnimationStateGraph", "defaultState": "Normal",
//    "states": [{"name": "Normal", "clip": "Anim/CameraNormal"}, {"name": "Win", "clip": "Anim/CameraWin"}],
//    "parameters": [{"name": "Win", "value": false}],
//    "transitions": [{"from": "Normal", "to": "Win", "conditions": [{"parameter": "Win", "value": true}],
//                     "duration": 0.3}]}
// A transition from "Any" (or "") leaves every state but its own target; one with "atEnd" waits until the
// current state's clip has reached its end.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/TypeInfo.h"

namespace Engine {

struct AnimationStateInfo {
    std::string name;
    std::shared_ptr<AnimationClip> clip;  // may be empty: the state plays nothing
    float speed = 1;
    static void Describe(TypeBuilder<AnimationStateInfo>& t);
};

struct AnimationParameter {
    std::string name;
    bool value = false;
    static void Describe(TypeBuilder<AnimationParameter>& t);
};

struct TransitionCondition {
    std::string parameter;
    bool value = true;
    static void Describe(TypeBuilder<TransitionCondition>& t);
};

struct AnimationTransition {
    std::string from;
    std::string to;
    std::vector<TransitionCondition> conditions;
    float duration = 0.3f;
    bool atEnd = false;
    static void Describe(TypeBuilder<AnimationTransition>& t);
};

class AnimationStateGraph {
public:
    std::string defaultState;
    std::vector<AnimationStateInfo> states;
    std::vector<AnimationParameter> parameters;
    std::vector<AnimationTransition> transitions;
    static void Describe(TypeBuilder<AnimationStateGraph>& t);

    int StateIndex(std::string_view name) const;
    int ParameterIndex(std::string_view name) const;
    static bool IsAny(const std::string& from) { return from.empty() || from == "Any"; }
    /// What is wrong with the data ("" when usable): unknown states or parameters, repeated names.
    std::string Problem() const;
};

}  // namespace Engine
