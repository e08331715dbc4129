/*
 * Flattens a canvas's object tree into arrays and walks them once per run to produce matrices,
 * opacities and the list of graphics to draw. Run rebuilds the arrays when the root's subtree
 * version has changed, makes room for one state per node, then starts Pass. Pass computes each
 * node's size and matrix from its parent's finished state, and Visit applies views and opacity
 * groups before appending the graphics. The arrays hold raw pointers, so they may be walked only
 * while that version matches.
 */
#include "engine/ui/UILayout.h"

#include "engine/ui/UICanvas.h"
#include "engine/ui/UIOpacityGroup.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UIView.h"

namespace Engine {
namespace {
// How many nodes ahead of the pass the objects and components it will read are fetched into the cache:
// they are scattered over the heap, while the pass itself runs over contiguous arrays.
constexpr uint32_t kFetchAhead = 12;
}  // namespace

void UILayout::Build(const SceneObject& root) {
    nodes_.clear();
    groups_.clear();
    graphics_.clear();
    Add(root, 0);
    builtAt_ = root.SubtreeVersion();
}

// Appends the object, then its live children recursively. For a root with children A and C, where
// A has a child B, the order is root, A, B, C, and A's end is 3, the index of C.
void UILayout::Add(const SceneObject& o, uint32_t parent) {
    const auto index = static_cast<uint32_t>(nodes_.size());
    Node n{const_cast<SceneObject*>(&o), nullptr, nullptr, parent, 0, 0, 0, 0, 0};
    n.groups = static_cast<uint32_t>(groups_.size());
    n.graphics = static_cast<uint32_t>(graphics_.size());
    for (const auto& c : o.Components()) {
        if (c->IsDestroyed()) continue;
        if (auto* r = ComponentCast<UIRect>(c.get()); r && !n.rect) n.rect = r;
        if (auto* v = ComponentCast<UIView>(c.get()); v && !n.view) n.view = v;
        if (auto* g = ComponentCast<UIOpacityGroup>(c.get())) groups_.push_back(g);
        if (auto* g = ComponentCast<UIGraphic>(c.get())) graphics_.push_back(g);
    }
    n.groupsEnd = static_cast<uint32_t>(groups_.size());
    n.graphicsEnd = static_cast<uint32_t>(graphics_.size());
    nodes_.push_back(n);
    for (const auto& child : o.Children())
        if (!child->IsDestroyed()) Add(*child, index);
    // Written through the index because adding children can reallocate nodes_; the local n is only
    // a copy.
    nodes_[index].end = static_cast<uint32_t>(nodes_.size());
}

inline bool UILayout::Visit(uint32_t i, float alpha, bool hits, Vec2 size, State& state, uint32_t stateIndex,
                            std::vector<Element>& out) const {
    const Node& n = nodes_[i];
    if (UIView* view = n.view; view && view->IsActiveAndEnabled()) {
        // Leaves the rest of the state unset, which is harmless only because the caller then skips
        // the whole subtree.
        if (view->IsHidden()) return false;
        alpha *= view->CurrentAlpha();
        const Vec2 slide = view->CurrentSlide();
        const float s = view->CurrentScale();
        // The slide is multiplied on the left, so it moves the element in screen pixels whatever
        // the canvas scale; the view's scale is on the right, so it works about the element's own
        // origin. Children inherit both through this matrix.
        state.draw.toScreen = glm::translate(Mat4(1.0f), Vec3(slide, 0)) * state.draw.toScreen *
                              glm::scale(Mat4(1.0f), Vec3(s, s, 1));
        hits = hits && view->TakesPointer();
    }
    for (uint32_t g = n.groups; g < n.groupsEnd; ++g)
        if (const UIOpacityGroup* group = groups_[g]; group->IsActiveAndEnabled()) {
            alpha *= Clamp01(group->alpha);
            hits = hits && group->blocksRaycasts;
        }
    // Children start from this value, so opacities multiply down the tree: 0.5 under 0.5 draws at
    // 0.25.
    state.draw.alpha = alpha;
    if (n.rect) {
        // Puts the pivot at the local origin: size 100 by 40 with pivot (0.5, 0) spans x -50..50
        // and y 0..40.
        state.draw.rectMin = -n.rect->pivot * size;
        state.draw.rectMax = (Vec2(1, 1) - n.rect->pivot) * size;
    } else {
        state.draw.rectMin = state.draw.rectMax = Vec2(0, 0);
    }
    state.size = size;
    state.hits = hits;
    for (uint32_t g = n.graphics; g < n.graphicsEnd; ++g)
        if (UIGraphic* graphic = graphics_[g]; graphic->IsActiveAndEnabled())
            out.push_back({graphic, stateIndex, hits && graphic->raycastTarget});
    return true;
}

void UILayout::Fetch(const Node& n) const {
    __builtin_prefetch(&n.object->LocalPosition());
    __builtin_prefetch(&n.object->LocalScale());
    if (n.rect) {
        __builtin_prefetch(&n.rect->anchorMin);
        // Only an address for the prefetch, one past sizeDelta; it is never read through.
        __builtin_prefetch(&n.rect->sizeDelta + 1);
    }
    if (n.graphics != n.graphicsEnd) {
        __builtin_prefetch(graphics_[n.graphics]);
        __builtin_prefetch(&graphics_[n.graphics]->raycastTarget);
    }
}

uint32_t UILayout::Run(const UICanvas& canvas, std::vector<State>& states, uint32_t firstState,
                       std::vector<Element>& out) {
    const SceneObject& root = *canvas.Object();
    if (builtAt_ != root.SubtreeVersion()) Build(root);
    const auto count = static_cast<uint32_t>(nodes_.size());
    // Growing may move the states, which is why elements refer to them by index. States before
    // firstState are kept.
    if (states.size() < firstState + count) states.resize(firstState + count);
    Pass(canvas, states.data() + firstState, firstState, out);
    return count;
}

// Flattened: the matrix products and the per-node steps are inlined into the one loop.
[[gnu::flatten]] void UILayout::Pass(const UICanvas& canvas, State* s, uint32_t firstState,
                                     std::vector<Element>& out) const {
    const auto count = static_cast<uint32_t>(nodes_.size());
    const float scale = canvas.ScaleFactor();
    // The root's matrix comes from the canvas scale alone; its object's own transform is not read
    // here.
    s[0].draw.toScreen = glm::scale(Mat4(1.0f), Vec3(scale, scale, 1));
    if (!Visit(0, 1, true, canvas.Size(), s[0], firstState, out)) return;
    for (uint32_t i = 1; i < count;) {
        if (i + kFetchAhead < count) Fetch(nodes_[i + kFetchAhead]);
        const Node& n = nodes_[i];
        SceneObject* o = n.object;
        if (!o->ActiveInHierarchy()) {
            // Jumps past the subtree, so no descendant reads the state that was not computed for
            // this node.
            i = n.end;
            continue;
        }
        const State& parent = s[n.parent];
        // Under an object without a rectangle an element has no parent rectangle to follow.
        const UIRect* parentRect = nodes_[n.parent].rect;
        const Vec2 parentSize = parentRect ? parent.size : Vec2(0, 0);
        Vec2 size(0, 0);
        if (n.rect) {
            // Must precede the size and the local position read below, so that this frame's matrix
            // uses the updated placement.
            n.rect->FollowAnchors(parentRect, parentSize);
            size = n.rect->SizeIn(parentSize);
        }
        // translate * rotate * scale, built directly rather than multiplied out
        Mat4 local = glm::mat4_cast(o->LocalRotation());
        const Vec3& ls = o->LocalScale();
        local[0] *= ls.x;
        local[1] *= ls.y;
        local[2] *= ls.z;
        local[3] = Vec4(o->LocalPosition(), 1);
        s[i].draw.toScreen = parent.draw.toScreen * local;
        if (!Visit(i, parent.draw.alpha, parent.hits, size, s[i], firstState + i, out)) {
            i = n.end;
            continue;
        }
        ++i;
    }
}

}  // namespace Engine
