/*
 * Keeps registered option sets in one process-wide state and draws them as an ImGui window. Add
 * and Remove edit that list by handle, RunAction finds an action in it by text whether or not the
 * panel is visible, and Draw shows the list while the panel is switched on.
 */
#include "engine/platform/DebugPanel.h"

#include <imgui.h>

#include <algorithm>

#include "engine/platform/Inspector.h"

namespace Engine {
namespace {
struct PanelState {
    std::vector<std::pair<int, DebugOptionSet>> sets;
    int next = 1;
    bool visible = false;
};
PanelState& P() {
    static PanelState p;
    return p;
}
}  // namespace

int DebugPanel::Add(DebugOptionSet set) {
    P().sets.emplace_back(P().next, std::move(set));
    // Handles count up from 1 and are not reused after Remove, so an old handle matches nothing
    // later.
    return P().next++;
}

void DebugPanel::Remove(int handle) {
    auto& sets = P().sets;
    sets.erase(std::remove_if(sets.begin(), sets.end(), [&](const auto& s) { return s.first == handle; }), sets.end());
}

std::vector<DebugOptionSet> DebugPanel::Sets() {
    std::vector<DebugOptionSet> out;
    for (const auto& [h, s] : P().sets) out.push_back(s);
    return out;
}

bool DebugPanel::RunAction(const std::string& title, const std::string& action) {
    for (const auto& [h, s] : P().sets) {
        // Titles may repeat: a set that lacks the action does not end the search.
        if (s.title != title) continue;
        for (const auto& a : s.actions)
            if (a.label == action) {
                a.run();
                return true;
            }
    }
    return false;
}

bool DebugPanel::Visible() { return P().visible; }
void DebugPanel::Toggle() { P().visible = !P().visible; }

void DebugPanel::Draw() {
    if (!P().visible) return;
    ImGui::SetNextWindowPos(ImVec2(10, 10), ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowBgAlpha(0.85f);
    if (!ImGui::Begin("Debug (F1)", nullptr, ImGuiWindowFlags_AlwaysAutoResize)) {
        // ImGui needs an End for each Begin, even when Begin returns false for a collapsed window.
        ImGui::End();
        return;
    }
    // Actions may change the sets; draw from a copy.
    const auto sets = Sets();
    for (const auto& s : sets) {
        if (!ImGui::CollapsingHeader(s.title.c_str(), ImGuiTreeNodeFlags_DefaultOpen)) continue;
        for (const auto& v : s.values) {
            const std::string text = v.read ? v.read() : std::string();
            ImGui::TextUnformatted((v.label + ": " + text).c_str());
        }
        for (const auto& a : s.actions) {
            ImGui::PushID(&a);
            if (ImGui::Button(a.label.c_str()) && a.run) a.run();
            ImGui::PopID();
        }
    }
    ImGui::End();
#ifdef ZELBO_DEVELOPMENT
    // Reached only with the panel visible and not collapsed, because both early returns above skip
    // it.
    Inspector::Draw();
#endif
}

}  // namespace Engine
