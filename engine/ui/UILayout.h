#pragma once
// The tree under a root canvas as flat arrays in hierarchy order (parents before children, each
// subtree contiguous), with each object's rectangle, view, opacity groups and graphics found once: it
// is made again only when the structure under the canvas changed (see StructureVersion). The UI's
// layout pass runs over it front to back like a flat loop: each rectangle's size, anchor follow and
// screen matrix come from its parent's, which was computed just before.
#include <cstdint>
#include <vector>

#include "engine/ui/UIGraphic.h"

namespace Engine {

class UICanvas;
class UIOpacityGroup;
class UIRect;
class UIView;

class UILayout {
public:
    /// Where an object of the tree stands this frame: what its graphics draw with, and what its children
    /// take over.
    struct State {
        UIDrawState draw;
        Vec2 size{0, 0};  // its rectangle's size (zero without one)
        bool hits = true;
    };
    /// A graphic to draw this frame, in drawing order, with the state of its object.
    struct Element {
        UIGraphic* graphic;
        uint32_t state;  // index into the states of the frame
        bool hittable;
    };

    /// Lays the canvas out. States of the visited objects go to `states` from `firstState` on (grown
    /// when short); the canvas's graphics are appended to `out` in drawing order. Returns the number of
    /// states used.
    uint32_t Run(const UICanvas& canvas, std::vector<State>& states, uint32_t firstState,
                 std::vector<Element>& out);

private:
    struct Node {
        SceneObject* object;
        UIRect* rect;  // nullptr without one
        UIView* view;  // the first view of the object, nullptr without one
        uint32_t parent;
        uint32_t end;                    // one past the last node of its subtree
        uint32_t groups, groupsEnd;      // its range of groups_
        uint32_t graphics, graphicsEnd;  // its range of graphics_
    };
    void Build(const SceneObject& root);
    void Add(const SceneObject& o, uint32_t parent);
    // Asks the cache for what the pass will read of a node a few steps ahead.
    void Fetch(const Node& n) const;
    // The pass itself, over arrays that match the canvas's tree.
    void Pass(const UICanvas& canvas, State* states, uint32_t firstState, std::vector<Element>& out) const;
    // Applies the node's view and groups to the state, whose matrix is set already, and adds its
    // graphics; false when a hidden view leaves the subtree out.
    bool Visit(uint32_t i, float alpha, bool hits, Vec2 size, State& state, uint32_t stateIndex,
               std::vector<Element>& out) const;

    std::vector<Node> nodes_;
    std::vector<UIOpacityGroup*> groups_;
    std::vector<UIGraphic*> graphics_;
    uint64_t builtAt_ = 0;  // the canvas object's subtree version the arrays were made at
};

}  // namespace Engine
