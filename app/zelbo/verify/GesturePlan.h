#pragma once
// A dash level's input as the verifier searches it: a list of gestures, each a jump pull from the ground
// or a dash aimed in the air, turned into the frames of an input script.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/input/Input.h"

namespace Zelbo::Verify {

/// One gesture. A jump launches the hero the way `angle` points (degrees, 0 to the right, 90 up) with a
/// pull of `length` pixels; a dash drives it the way `angle` points. The press comes at frame `at`.
struct Gesture {
    enum class Kind { Jump, Dash };
    Kind kind = Kind::Jump;
    int at = 0;
    float angle = 90;
    float length = 0;  // jumps only

    /// The frame of the release, the last event of the gesture.
    int End() const;
};

using Plan = std::vector<Gesture>;

/// The pointer events of every gesture, in frame order.
std::vector<Engine::InputEvent> ToEvents(const Plan& plan);
/// The plan as an input script ({"events": [...]}), as assets/Solutions/ keeps them.
nlohmann::json ToScript(const Plan& plan);
/// "jump 90°/120px @10, dash 45° @40": a plan for a person.
std::string Describe(const Plan& plan);

}  // namespace Zelbo::Verify
