/*
 * Lays out the canvases into one flat element list, which serves both hit tests and drawing, and
 * turns pointer input into listener calls. Collect refills that list and marks the render list
 * stale; DrawList rebuilds it on the next request. A press picks the objects that will receive the
 * later notices, and these are kept in press_, click_ and drag_ until the release, wherever the
 * pointer goes meanwhile.
 */
#include "engine/ui/UISystem.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICanvas.h"
#include "engine/ui/VectorShape.h"

namespace Engine {
namespace {

// Its initializer registers the module at static initialization; the value itself is not read
// here.
[[maybe_unused]] const bool g_registered =
    RuntimeModules::Register(FrameStage::UI, [] { return std::make_unique<UISystem>(); });

// The nearest object, from `o` up through its parents, with a live component implementing I.
template <class I>
SceneObject* FindUp(SceneObject* o) {
    for (; o; o = o->Parent())
        for (const auto& c : o->Components())
            if (!c->IsDestroyed() && c->IsActiveAndEnabled() && ComponentCast<I>(c.get())) return o;
    return nullptr;
}

// Calls `f` on every live component of `o` implementing I, in component order.
template <class I, class F>
void Send(SceneObject* o, const char* what, F f) {
    if (!o) return;
    // The targets are gathered before any call, because a listener may change the component list.
    // The second destroyed check skips those an earlier listener removed.
    std::vector<SceneComponent*> targets;
    for (const auto& c : o->Components())
        if (!c->IsDestroyed() && c->IsActiveAndEnabled() && ComponentCast<I>(c.get()))
            targets.push_back(c.get());
    for (SceneComponent* c : targets)
        if (!c->IsDestroyed()) World::SafeCall(c, what, [&] { f(*ComponentCast<I>(c)); });
}

}  // namespace

UISystem* UISystem::Current() {
    Runtime* r = Runtime::Current();
    return r ? r->FindModule<UISystem>() : nullptr;
}

void UISystem::Collect() {
    elements_.clear();
    drawListBuilt_ = false;
    // The offset into states_ handed to each canvas's layout, advanced by what Run returns, so
    // that canvases share the array without overwriting each other.
    uint32_t used = 0;
    for (UICanvas* canvas : UICanvas::DrawOrder()) {
        // Inactive canvases are transformed and marked too; the test below only keeps their
        // elements out of hits and drawing.
        canvas->ApplyTransform();
        canvas->MarkLaidOut();
        SceneObject* o = canvas->Object();
        if (!o->ActiveInHierarchy() || o->IsDestroyed()) continue;
        used += canvas->Layout().Run(*canvas, states_, used, elements_);
    }
}

SceneObject* UISystem::TopmostAt(Vec2 screen) const {
    // Elements are in draw order, so walking backwards meets the topmost first. The list may
    // predate listener calls that destroyed a graphic, hence the check.
    for (auto it = elements_.rbegin(); it != elements_.rend(); ++it)
        if (it->hittable && !it->graphic->IsDestroyed() &&
            it->graphic->HitsLocal(StateOf(*it).ToLocal(screen), StateOf(*it)))
            return it->graphic->Object();
    return nullptr;
}

std::vector<UISystem::Hit> UISystem::Raycast(Vec2 screen) {
    Collect();
    std::vector<Hit> hits;
    for (auto it = elements_.rbegin(); it != elements_.rend(); ++it)
        if (it->hittable && it->graphic->HitsLocal(StateOf(*it).ToLocal(screen), StateOf(*it)))
            hits.push_back({it->graphic->Object(), it->graphic});
    return hits;
}

bool UISystem::IsOverButton(Vec2 screen) {
    const std::vector<Hit> hits = Raycast(screen);
    // Only the topmost hit counts: a graphic outside the button that covers it makes the answer
    // false.
    SceneObject* o = hits.empty() ? nullptr : FindUp<UIButton>(hits.front().object);
    return o && o->GetComponent<UIButton>()->IsInteractable();
}

void UISystem::Frame() {
    // Hit tests need this frame's layout; otherwise the layout after the late update serves the frame.
    if (Input::PointerDown() || (Input::PointerUp() && held_)) Collect();
    DispatchPointer();
}

void UISystem::LateFrame() {
    Collect();
}

const UIRenderList& UISystem::DrawList() {
    if (!drawListBuilt_) {
        drawList_.Clear();
        for (const UILayout::Element& e : elements_) e.graphic->Emit(StateOf(e), drawList_);
        for (VectorShape* s : VectorShape::WorldShapes()) s->EmitWorld(drawList_);
        drawListBuilt_ = true;
    }
    return drawList_;
}

const UIRenderList& UISystem::Rebuild() {
    Collect();
    return DrawList();
}

UIPointerEvent UISystem::Event(Vec2 pos) const {
    UIPointerEvent e;
    e.position = pos;
    e.pressPosition = pressPosition_;
    e.pressObject = press_.Get();
    e.dragObject = drag_.Get();
    e.dragging = dragging_;
    return e;
}

void UISystem::DispatchPointer() {
    const Vec2 pos = Input::PointerPosition();
    // Press, move, release in this order lets a press and release within one frame both arrive,
    // and the final movement can still begin a drag before the release is judged.
    if (Input::PointerDown()) Press(pos);
    if (held_) Move(pos);
    if (Input::PointerUp() && held_) Release(pos);
}

void UISystem::Press(Vec2 pos) {
    SceneObject* top = TopmostAt(pos);
    SceneObject* down = FindUp<IPointerDownListener>(top);
    SceneObject* click = FindUp<IClickListener>(top);
    SceneObject* drag = FindUp<IBeginDragListener>(top);
    // A begin-drag listener anywhere up the chain wins over a nearer object that only handles drag
    // or end-drag. The one object chosen gets all three kinds of notice.
    if (!drag) drag = FindUp<IDragListener>(top);
    if (!drag) drag = FindUp<IEndDragListener>(top);
    held_ = true;
    dragging_ = false;
    pressPosition_ = lastDragPosition_ = pos;
    // Without a pointer-down listener the click object takes the role, so its pointer-up listeners
    // are still called.
    press_ = down ? down : click;
    click_ = click;
    drag_ = drag;
    // Sent after the fields are set, since Event copies them for the listener.
    Send<IPointerDownListener>(down, "OnPointerDown",
                               [&](IPointerDownListener& l) { l.OnPointerDown(Event(pos)); });
}

void UISystem::Move(Vec2 pos) {
    SceneObject* drag = drag_.Get();
    if (!drag) return;
    if (!dragging_) {
        if (glm::length(pos - pressPosition_) < dragThreshold) return;
        dragging_ = true;
        Send<IBeginDragListener>(drag, "OnBeginDrag",
                                 [&](IBeginDragListener& l) { l.OnBeginDrag(Event(pos)); });
    }
    // lastDragPosition_ starts at the press, so the first delta includes the threshold distance: a
    // press at x 100 and a pointer now at 112 give OnBeginDrag, then OnDrag with delta 12.
    if (pos == lastDragPosition_) return;
    UIPointerEvent e = Event(pos);
    e.delta = pos - lastDragPosition_;
    lastDragPosition_ = pos;
    // drag_ is read again because OnBeginDrag listeners may have run since; Send ignores null.
    Send<IDragListener>(drag_.Get(), "OnDrag", [&](IDragListener& l) { l.OnDrag(e); });
}

void UISystem::Release(Vec2 pos) {
    // Built once, so up, click and end-drag listeners get the same data, with dragging still set
    // after a drag.
    const UIPointerEvent e = Event(pos);
    Send<IPointerUpListener>(press_.Get(), "OnPointerUp", [&](IPointerUpListener& l) { l.OnPointerUp(e); });
    // A click needs no drag and a release whose nearest click listener is the pressed one.
    // Pressing a button's label and releasing on its icon therefore counts.
    if (!dragging_ && click_ && FindUp<IClickListener>(TopmostAt(pos)) == click_.Get())
        Send<IClickListener>(click_.Get(), "OnPointerClick", [&](IClickListener& l) { l.OnPointerClick(e); });
    if (dragging_)
        Send<IEndDragListener>(drag_.Get(), "OnEndDrag", [&](IEndDragListener& l) { l.OnEndDrag(e); });
    held_ = dragging_ = false;
    press_.Reset();
    click_.Reset();
    drag_.Reset();
}

}  // namespace Engine
