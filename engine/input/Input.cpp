/*
 * Turns a frame's input events into state that game code polls: edges that last one frame, and
 * held flags and a pointer position that carry over. BeginFrame applies the events and must run
 * before the frame's code reads; the static accessors read the one shared State. Key names are
 * translated here too, through a table indexed by Key.
 */
#include "engine/input/Input.h"

#include <bitset>

namespace Engine {
namespace {

constexpr size_t kKeys = static_cast<size_t>(Key::Count);

struct State {
    bool down = false, held = false, up = false;
    Vec2 position{0, 0};
    std::bitset<kKeys> keyDown, keyHeld, keyUp;
};
State& S() {
    static State s;
    return s;
}

const char* const kNames[] = {"None", "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P",
                              "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z", "0", "1", "2", "3", "4", "5", "6",
                              "7", "8", "9", "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11",
                              "F12", "Space", "Escape", "Return", "Tab", "Backspace", "Left", "Right", "Up", "Down"};
// Checks only the count, so a new Key needs its name at the same place in the list.
static_assert(sizeof(kNames) / sizeof(kNames[0]) == kKeys);

}  // namespace

Key KeyFromName(const std::string& name) {
    for (size_t i = 1; i < kKeys; ++i)
        if (name == kNames[i]) return static_cast<Key>(i);
    return Key::None;
}

const char* KeyName(Key key) {
    const size_t i = static_cast<size_t>(key);
    return i < kKeys ? kNames[i] : "None";
}

bool Input::PointerDown() { return S().down; }
bool Input::PointerHeld() { return S().held; }
bool Input::PointerUp() { return S().up; }
Vec2 Input::PointerPosition() { return S().position; }
// bitset::test throws std::out_of_range for Key::Count.
bool Input::KeyDown(Key key) { return S().keyDown.test(static_cast<size_t>(key)); }
bool Input::KeyHeld(Key key) { return S().keyHeld.test(static_cast<size_t>(key)); }
bool Input::KeyUp(Key key) { return S().keyUp.test(static_cast<size_t>(key)); }

void Input::BeginFrame(const std::vector<InputEvent>& events) {
    State& s = S();
    s.down = s.up = false;
    s.keyDown.reset();
    s.keyUp.reset();
    for (const InputEvent& e : events) {
        if (e.kind == InputEvent::Kind::Pointer) {
            if (e.hasPosition) s.position = e.position;
            if (e.action == InputEvent::Action::Down) {
                // A repeated Down while held makes no new edge. Down and Up in one frame leave
                // both edges set and held false, so a quick tap is not lost.
                if (!s.held) s.down = true;
                s.held = true;
            } else if (e.action == InputEvent::Action::Up) {
                if (s.held) s.up = true;
                s.held = false;
            }
        } else if (e.key != Key::None) {
            const size_t k = static_cast<size_t>(e.key);
            if (e.action == InputEvent::Action::Down) {
                if (!s.keyHeld.test(k)) s.keyDown.set(k);
                s.keyHeld.set(k);
            } else if (e.action == InputEvent::Action::Up) {
                if (s.keyHeld.test(k)) s.keyUp.set(k);
                s.keyHeld.reset(k);
            }
        }
    }
}

// Held keys are dropped without an up edge, and an Up arriving later makes none either.
void Input::Reset() { S() = State{}; }

}  // namespace Engine
