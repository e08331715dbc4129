#pragma once
// Seeded random input for the random-play test. Each gesture kind writes the events of one gesture of an
// input scheme (a tap, a pull and release, a swipe, a held steering move); a script mixes all kinds, so
// every scheme's gestures reach every level. A new input scheme adds its gestures to Kinds() in
// RandomGestures.cpp.
#include <functional>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

namespace RandomGestures {

struct Screen {
    float width = 540, height = 960;
};

/// One gesture being written: the random generator, the screen, and the events with the frame they
/// reached. Frames with the pointer down are counted, since they may run in slow motion.
class Gesture {
public:
    Gesture(std::mt19937& rng, Screen screen, nlohmann::json& events, int at);

    int Int(int lo, int hi);          // uniform in [lo, hi]
    float Float(float lo, float hi);  // uniform in [lo, hi)
    std::pair<float, float> Point();  // anywhere on the screen
    Screen Size() const { return screen_; }

    /// Each call writes its event at the current frame and then moves on `wait` frames.
    void Down(float x, float y, int wait);
    void Move(float x, float y, int wait);
    void Up(int wait);
    /// The pointer pressed at (x, y) moved in `steps` even steps (two frames apart) by (dx, dy).
    void Drag(float x, float y, float dx, float dy, int steps);

    int Frame() const { return at_; }
    int HeldFrames() const { return held_; }

private:
    void Write(const char* pointer, float x, float y);

    std::mt19937& rng_;
    Screen screen_;
    nlohmann::json& events_;
    int at_;
    int held_ = 0;
    bool down_ = false;
    float x_ = 0, y_ = 0;
};

struct Kind {
    std::string name;
    int weight;                           // relative frequency in a script
    std::function<void(Gesture&)> write;  // writes one whole gesture, ending with the pointer up
};

/// The gesture kinds of every input scheme of the game.
const std::vector<Kind>& Kinds();

struct Script {
    nlohmann::json events = nlohmann::json::array();
    int frames = 0;  // frames to run so that at least the asked game time passes
};

/// Gestures with random pauses between them, reproducible from `seed`: enough frames for `gameSeconds`
/// of game time at full speed, plus every frame the pointer is held (the slow motion of an aim).
Script Make(unsigned seed, double gameSeconds, Screen screen = {});

}  // namespace RandomGestures
