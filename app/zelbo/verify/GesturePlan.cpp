/*
 * Turns a plan of jumps and dashes into the pointer events that a finger would make, and into a
 * script or a readable line. ToEvents does the real work and ToScript wraps its result. Events
 * come out in plan order without sorting, so a plan must list its gestures by frame, each starting
 * after the one before has ended.
 */
#include "GesturePlan.h"

#include <cmath>
#include <cstdio>

#include "engine/input/ScriptedInput.h"

namespace Zelbo::Verify {
namespace {

// Presses sit where a thumb would, and a whole pull stays on a 540 x 960 screen.
const Engine::Vec2 kJumpPress{270, 700};
const Engine::Vec2 kDashPress{270, 480};
constexpr float kDashStroke = 80;
constexpr float kPi = 3.14159265f;

Engine::Vec2 Along(float angle, float length) {
    const float a = angle * kPi / 180;
    // Rounding keeps the pointer on whole pixels: 80 pixels at 45 degrees give (57, 57).
    return {std::round(length * std::cos(a)), std::round(length * std::sin(a))};
}

Engine::InputEvent Pointer(int frame, Engine::InputEvent::Action action, Engine::Vec2 at) {
    Engine::InputEvent e;
    e.frame = frame;
    e.kind = Engine::InputEvent::Kind::Pointer;
    e.action = action;
    e.position = at;
    e.hasPosition = true;
    return e;
}

}  // namespace

// Must match the frame of the Up event in ToEvents, since the search times the next dash from it.
int Gesture::End() const {
    return kind == Kind::Jump ? at + 3 : at + 2;
}

std::vector<Engine::InputEvent> ToEvents(const Plan& plan) {
    using A = Engine::InputEvent::Action;
    std::vector<Engine::InputEvent> out;
    for (const Gesture& g : plan) {
        if (g.kind == Gesture::Kind::Jump) {
            // The pull points from the finger back to the press, and the hero flies along it.
            const Engine::Vec2 pull = Along(g.angle, g.length);
            // A pull of 120 at 90 degrees pressed at frame 10 goes from (270, 700) through (270,
            // 640) at frame 11 to (270, 580) at 12, and is released there at 13.
            const Engine::Vec2 half = kJumpPress - Along(g.angle, g.length / 2);
            const Engine::Vec2 full = kJumpPress - pull;
            out.push_back(Pointer(g.at, A::Down, kJumpPress));
            out.push_back(Pointer(g.at + 1, A::Move, half));
            out.push_back(Pointer(g.at + 2, A::Move, full));
            out.push_back(Pointer(g.at + 3, A::Up, full));
        } else {
            // The dash goes the way the finger moved.
            const Engine::Vec2 to = kDashPress + Along(g.angle, kDashStroke);
            out.push_back(Pointer(g.at, A::Down, kDashPress));
            out.push_back(Pointer(g.at + 1, A::Move, to));
            out.push_back(Pointer(g.at + 2, A::Up, to));
        }
    }
    return out;
}

nlohmann::json ToScript(const Plan& plan) {
    return Engine::InputEventsToJson(ToEvents(plan));
}

std::string Describe(const Plan& plan) {
    std::string out;
    // snprintf cuts a part at 63 characters rather than running past the buffer.
    char part[64];
    for (const Gesture& g : plan) {
        if (g.kind == Gesture::Kind::Jump)
            std::snprintf(part, sizeof part, "jump %.0f°/%.0fpx @%d", g.angle, g.length, g.at);
        else
            std::snprintf(part, sizeof part, "dash %.0f° @%d", g.angle, g.at);
        out += (out.empty() ? "" : ", ") + std::string(part);
    }
    return out.empty() ? "no gesture" : out;
}

}  // namespace Zelbo::Verify
