/*
 * Works out the size and anchor point of a UI element from its parent chain and shifts its local
 * position when that anchor point moves. Sizes are computed on demand by recursing up to a root
 * canvas, while the hierarchy lookups behind them are cached until the structure changes.
 * lastAnchorPoint_ links the calls: it is the anchor point the local position currently accounts
 * for.
 */
#include "engine/ui/UIRect.h"

#include "engine/ui/UICanvas.h"

namespace Engine {

void UIRect::Describe(TypeBuilder<UIRect>& t) {
    t.Field("anchorMin", &UIRect::anchorMin);
    t.Field("anchorMax", &UIRect::anchorMax);
    t.Field("pivot", &UIRect::pivot);
    t.Field("sizeDelta", &UIRect::sizeDelta);
}
ZELBO_COMPONENT(UIRect, "UIRect");

void UIRect::Find() const {
    SceneObject* o = Object();
    SceneObject* p = o ? o->Parent() : nullptr;
    parent_ = p ? p->GetComponent<UIRect>() : nullptr;
    UICanvas* own = o ? o->GetComponent<UICanvas>() : nullptr;
    driving_ = own && own->IsRoot() ? own : nullptr;
    canvas_ = driving_ ? own : nullptr;
    // Further up, the first rectangle knows its canvas.
    for (; !canvas_ && p; p = p->Parent()) {
        if (const UIRect* r = p->GetComponent<UIRect>()) {
            // Asking that rectangle reuses its cached lookup, and the search ends there even when
            // it has no canvas.
            canvas_ = r->Canvas();
            break;
        }
        if (auto* c = p->GetComponent<UICanvas>(); c && c->IsRoot()) canvas_ = c;
    }
    found_.Take(o);
}

Vec2 UIRect::SizeFor(bool reference) const {
    if (const UICanvas* c = DrivingCanvas()) return c->Size(reference);
    const UIRect* parent = ParentRect();
    return SizeIn(parent ? parent->SizeFor(reference) : Vec2(0, 0));
}

Vec2 UIRect::AnchorPoint(bool reference) const {
    const UIRect* parent = ParentRect();
    return parent ? AnchorIn(*parent, parent->SizeFor(reference)) : Vec2(0, 0);
}

void UIRect::SetSize(Vec2 size) {
    const UIRect* parent = ParentRect();
    const Vec2 parentSize = parent ? parent->Size() : Vec2(0, 0);
    // The inverse of SizeIn: with a parent 800 wide, anchors 0 and 0.5 and a wanted width of 500,
    // sizeDelta.x becomes 500 - 400 = 100.
    sizeDelta = size - parentSize * (anchorMax - anchorMin);
}

void UIRect::FollowAnchors() {
    if (!Object() || DrivingCanvas()) return;
    if (!following_) {
        const UICanvas* canvas = Canvas();
        // Before the first layout the position counts as a reference one. With anchors at the
        // right edge and a centred parent pivot, a parent growing from 1000 to 1200 moves the
        // anchor from 500 to 600, so the element shifts by 100.
        BeginFollowing(!canvas || !canvas->LaidOut());
    }
    MoveTo(AnchorPoint(false));
}

void UIRect::MoveTo(Vec2 anchorPoint) {
    if (anchorPoint == lastAnchorPoint_) return;
    Vec3 p = Object()->LocalPosition();
    // Only the change is added, which keeps offsets that other code gave the position.
    p.x += anchorPoint.x - lastAnchorPoint_.x;
    p.y += anchorPoint.y - lastAnchorPoint_.y;
    Object()->SetLocalPosition(p);
    lastAnchorPoint_ = anchorPoint;
}

void UIRect::BeginFollowing(bool fromReference) {
    lastAnchorPoint_ = AnchorPoint(fromReference);
    following_ = true;
}

Vec2 UIRect::AnchoredPosition() {
    FollowAnchors();
    const Vec3& p = Object()->LocalPosition();
    return Vec2(p.x, p.y) - AnchorPoint(false);
}

void UIRect::SetAnchoredPosition(Vec2 position) {
    // Settles any pending anchor shift first; otherwise the next follow would add it on top of the
    // position set here.
    FollowAnchors();
    const Vec2 anchor = AnchorPoint(false);
    Vec3 p = Object()->LocalPosition();
    p.x = anchor.x + position.x;
    p.y = anchor.y + position.y;
    Object()->SetLocalPosition(p);
}

}  // namespace Engine
