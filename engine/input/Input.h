#pragma once
// The primary pointer (first touch or left mouse button) and the keyboard as this frame sees them.
// Pointer positions are pixels with the origin at the bottom-left, y upward.
#include <array>
#include <string>
#include <vector>

#include "engine/math/Math.h"

namespace Engine {

enum class Key {
    None = 0,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Num0, Num1, Num2, Num3, Num4, Num5, Num6, Num7, Num8, Num9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Space, Escape, Return, Tab, Backspace, Left, Right, Up, Down,
    Count
};

/// "E", "F1", "Space", "Escape", ...; Key::None for an unknown name.
Key KeyFromName(const std::string& name);
const char* KeyName(Key key);

/// One input event; a scripted or recorded session is a list of these.
struct InputEvent {
    enum class Kind { Pointer, Key };
    enum class Action { Down, Move, Up };
    int frame = 0;
    Kind kind = Kind::Pointer;
    Action action = Action::Down;
    Vec2 position{0, 0};
    bool hasPosition = false;
    Key key = Key::None;
};

class Input {
public:
    static bool PointerDown();  // went down this frame
    static bool PointerHeld();
    static bool PointerUp();  // went up this frame
    static Vec2 PointerPosition();
    static bool KeyDown(Key key);
    static bool KeyHeld(Key key);
    static bool KeyUp(Key key);

    /// Starts a frame: clears this frame's edges and applies the frame's events in order.
    static void BeginFrame(const std::vector<InputEvent>& events);
    static void Reset();
};

/// Delivers each frame's events (scripted, live or recorded).
class InputSource {
public:
    virtual ~InputSource() = default;
    virtual void Poll(int frame, std::vector<InputEvent>& out) = 0;
};

}  // namespace Engine
