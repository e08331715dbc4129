/*
 * Turns a seed into a list of pointer events. Make draws a gesture kind by weight, lets it write
 * its events through a Gesture, then starts the next one after a random pause. All draws come from
 * one generator passed by reference, so their order decides the script: an added or removed draw
 * changes everything after it. The Gesture carries the frame counter forward, and its count of
 * held frames lengthens the script.
 */
#include "support/RandomGestures.h"

#include <algorithm>
#include <cmath>

namespace RandomGestures {

using nlohmann::json;

Gesture::Gesture(std::mt19937& rng, Screen screen, json& events, int at)
    : rng_(rng), screen_(screen), events_(events), at_(at) {}

int Gesture::Int(int lo, int hi) {
    return std::uniform_int_distribution<int>(lo, hi)(rng_);
}

float Gesture::Float(float lo, float hi) {
    return std::uniform_real_distribution<float>(lo, hi)(rng_);
}

std::pair<float, float> Gesture::Point() {
    // Braces evaluate left to right, so x is always drawn before y.
    return {Float(0, screen_.width), Float(0, screen_.height)};
}

void Gesture::Write(const char* pointer, float x, float y) {
    // Whole pixels inside the screen, as a finger reports them.
    x_ = std::round(std::clamp(x, 0.0f, screen_.width - 1));
    // On a screen 960 high the largest y is 959.
    y_ = std::round(std::clamp(y, 0.0f, screen_.height - 1));
    events_.push_back({{"at", at_}, {"pointer", pointer}, {"x", x_}, {"y", y_}});
}

void Gesture::Down(float x, float y, int wait) {
    Write("down", x, y);
    down_ = true;
    at_ += wait;
    held_ += wait;
}

void Gesture::Move(float x, float y, int wait) {
    Write("move", x, y);
    at_ += wait;
    // Moves with the pointer up take time but do not count as held.
    if (down_) held_ += wait;
}

void Gesture::Up(int wait) {
    // Releases at the last written position, already rounded and clamped, so letting go adds no
    // movement.
    Write("up", x_, y_);
    down_ = false;
    at_ += wait;
}

void Gesture::Drag(float x, float y, float dx, float dy, int steps) {
    Down(x, y, 2);
    // dx * i is a float product before the division, so nothing is cut to whole numbers: dx 100 in
    // 4 steps gives 25, 50, 75, 100.
    for (int i = 1; i <= steps; ++i) Move(x + dx * i / steps, y + dy * i / steps, 2);
}

namespace {

// A press and a release with hardly any movement: a tap, or a tap held a while.
void Tap(Gesture& g) {
    const auto [x, y] = g.Point();
    g.Down(x, y, g.Int(1, 40));
    g.Up(1);
}

// The pull-release gesture: a pull of any length and direction (mostly downward, which launches), held a
// moment at its end, then released.
void Pull(Gesture& g) {
    const auto [x, y] = g.Point();
    // About 70% of pulls take an angle whose sine is negative, so y falls; the rest may go in any
    // direction.
    const float angle = g.Float(0, 1) < 0.7f ? g.Float(-2.8f, -0.35f) : g.Float(-3.14159f, 3.14159f);
    const float length = g.Float(0, 400);
    g.Drag(x, y, length * std::cos(angle), length * std::sin(angle), g.Int(1, 8));
    for (int i = g.Int(0, 3); i > 0; --i)
        g.Move(x + length * std::cos(angle) + g.Float(-8, 8), y + length * std::sin(angle) + g.Float(-8, 8),
               g.Int(1, 20));
    g.Up(1);
}

// A quick, long straight stroke.
void Swipe(Gesture& g) {
    const auto [x, y] = g.Point();
    const float angle = g.Float(-3.14159f, 3.14159f);
    const float length = g.Float(150, 600);
    g.Drag(x, y, length * std::cos(angle), length * std::sin(angle), g.Int(2, 5));
    g.Up(1);
}

// A finger held down and wandering, as steering does.
void HeldWander(Gesture& g) {
    auto [x, y] = g.Point();
    g.Down(x, y, 2);
    for (int i = g.Int(5, 60); i > 0; --i) {
        // x and y themselves are not clamped. A finger that wanders off the screen stays at the
        // edge in the events until the sum comes back inside.
        x += g.Float(-40, 40);
        y += g.Float(-40, 40);
        g.Move(x, y, g.Int(1, 6));
    }
    g.Up(1);
}

}  // namespace

const std::vector<Kind>& Kinds() {
    static const std::vector<Kind> kinds = {
        {"tap", 3, Tap},
        {"pull", 6, Pull},
        {"swipe", 2, Swipe},
        {"held wander", 2, HeldWander},
    };
    return kinds;
}

Script Make(unsigned seed, double gameSeconds, Screen screen) {
    std::mt19937 rng(seed);
    std::vector<int> weights;
    for (const Kind& k : Kinds()) weights.push_back(k.weight);
    // The weights 3, 6, 2 and 2 add up to 13, so a pull is drawn about 6 times in 13.
    std::discrete_distribution<size_t> pick(weights.begin(), weights.end());
    Script s;
    const int fullSpeed = static_cast<int>(std::ceil(gameSeconds * 60));
    int at = std::uniform_int_distribution<int>(0, 30)(rng);
    int held = 0;
    // The target grows with every held frame: 10 seconds ask for 600 frames, and 50 held frames so
    // far raise that to 650.
    while (at < fullSpeed + held) {
        Gesture g(rng, screen, s.events, at);
        Kinds()[pick(rng)].write(g);
        held += g.HeldFrames();
        // Continues from the frame the gesture reached, so gestures never overlap.
        at = g.Frame() + std::uniform_int_distribution<int>(0, 90)(rng);
    }
    s.frames = std::max(at, fullSpeed + held);
    return s;
}

}  // namespace RandomGestures
