#pragma once
// The in-game debug panel: registered option sets (read-only values) and their actions as buttons,
// shown as an overlay toggled by F1 where there is a window.
#include <functional>
#include <string>
#include <vector>

namespace Engine {

/// One option set: values read when the panel draws, and actions shown as buttons.
struct DebugOptionSet {
    struct Value {
        std::string label;
        std::function<std::string()> read;
    };
    struct Action {
        std::string label;
        std::function<void()> run;
    };
    std::string title;
    std::vector<Value> values;
    std::vector<Action> actions;
};

class DebugPanel {
public:
    /// Adds an option set; returns a handle for Remove.
    static int Add(DebugOptionSet set);
    static void Remove(int handle);
    static std::vector<DebugOptionSet> Sets();
    /// Runs the named action of the named set (tests and the headless runner use this). False when absent.
    static bool RunAction(const std::string& title, const std::string& action);

    static bool Visible();
    static void Toggle();
    /// Draws the panel with Dear ImGui inside the current ImGui frame (the window calls it).
    static void Draw();
};

}  // namespace Engine
