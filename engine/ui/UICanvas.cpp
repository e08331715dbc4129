/*
 * Scales root canvases to the screen and gives the order in which canvases are drawn. Enabling a
 * canvas puts it in a shared registry, and disabling or destroying it takes it out. DrawOrder
 * filters that registry to active roots and keeps its sorted result between calls. Nested canvases
 * get a rectangle but neither the root transform nor a place in the draw order.
 */
#include "engine/ui/UICanvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "engine/render/Screen.h"
#include "engine/ui/UIRect.h"

namespace Engine {
namespace {
std::vector<UICanvas*>& Registry() {
    static std::vector<UICanvas*> r;
    return r;
}

// Position of an object in the hierarchy: its scene's place among the world's scenes, then the
// sibling index at every level from the root down.
std::vector<size_t> HierarchyKey(const SceneObject* o) {
    std::vector<size_t> key;
    const Scene* scene = o->GetScene();
    // Indices are gathered from the object upwards and reversed at the end: the second child of
    // the third root in the first scene gives 1, 2, 0 and then the key 0, 2, 1.
    for (; o; o = o->Parent()) {
        size_t index = 0;
        if (const SceneObject* p = o->Parent()) {
            for (size_t i = 0; i < p->ChildCount(); ++i)
                if (p->Child(i) == o) index = i;
        } else if (scene) {
            for (size_t i = 0; i < scene->Roots().size(); ++i)
                if (scene->Roots()[i].get() == o) index = i;
        }
        key.push_back(index);
    }
    size_t sceneIndex = 0;
    if (World::Exists())
        for (size_t i = 0; i < World::Current().Scenes().size(); ++i)
            if (World::Current().Scenes()[i].get() == scene) sceneIndex = i;
    key.push_back(sceneIndex);
    std::reverse(key.begin(), key.end());
    return key;
}
}  // namespace

void UICanvas::Describe(TypeBuilder<UICanvas>& t) {
    t.Field("referenceResolution", &UICanvas::referenceResolution);
    t.Field("scaleWithScreenSize", &UICanvas::scaleWithScreenSize);
    t.Field("matchWidthOrHeight", &UICanvas::matchWidthOrHeight);
    t.Field("scaleFactor", &UICanvas::scaleFactor);
    t.Field("sortOrder", &UICanvas::sortOrder);
}
ZELBO_COMPONENT(UICanvas, "UICanvas");

void UICanvas::Awake() {
    UIRect* rect = Rect();
    if (!rect) rect = Object()->AddComponent<UIRect>();
    if (!IsRoot()) return;
    // Anchors and pivot go to the corner, in line with the zero position that ApplyTransform sets.
    rect->anchorMin = rect->anchorMax = rect->pivot = Vec2(0, 0);
    ApplyTransform();
}

void UICanvas::OnEnable() {
    // The search keeps a canvas from being registered, and so drawn, twice.
    if (std::find(Registry().begin(), Registry().end(), this) == Registry().end()) Registry().push_back(this);
}
void UICanvas::OnDisable() {
    Unregister();
}
// Erasing again after OnDisable does no harm, and the registry keeps no pointer to a destroyed
// canvas.
void UICanvas::OnDestroy() {
    Unregister();
}
void UICanvas::Unregister() {
    std::erase(Registry(), this);
}

float UICanvas::ScaleFactor() const {
    if (!scaleWithScreenSize) return scaleFactor > 0 ? scaleFactor : 1.0f;
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1.0f;
    // Blending logarithms makes opposite ratios cancel: twice the reference width and half its
    // height at a match of 0.5 give 1, where a plain average would give 1.25.
    const float w = std::log2(static_cast<float>(Screen::Width()) / referenceResolution.x);
    const float h = std::log2(static_cast<float>(Screen::Height()) / referenceResolution.y);
    return std::exp2(Lerp(w, h, Clamp01(matchWidthOrHeight)));
}

Vec2 UICanvas::Size(bool reference) const {
    if (reference && scaleWithScreenSize) return referenceResolution;
    // The screen in canvas units: 1920 by 1080 at scale 2 is 960 by 540.
    return Vec2(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())) / ScaleFactor();
}

// The walk up the parents runs only when `rootFound_` no longer holds for this object; otherwise
// the kept answer is returned.
bool UICanvas::IsRoot() const {
    if (!rootFound_.Holds(Object())) {
        root_ = true;
        for (SceneObject* o = Object()->Parent(); o && root_; o = o->Parent())
            if (o->GetComponent<UICanvas>()) root_ = false;
        rootFound_.Take(Object());
    }
    return root_;
}

UIRect* UICanvas::Rect() const {
    return Object()->GetComponent<UIRect>();
}

void UICanvas::ApplyTransform() {
    if (!IsRoot()) return;
    const float s = ScaleFactor();
    const Vec3 scale(s, s, 1);
    // Each value is written only when it differs, so an unchanged canvas makes no setter calls.
    // Position and rotation are set in world space, scale locally.
    if (Object()->LocalScale() != scale) Object()->SetLocalScale(scale);
    if (Object()->Position() != Vec3(0, 0, 0)) Object()->SetPosition(Vec3(0, 0, 0));
    if (Object()->Rotation() != Quat(1, 0, 0, 0)) Object()->SetRotation(Quat(1, 0, 0, 0));
}

// Does its work once; later calls return at once, so rectangles added afterwards are not visited
// here.
void UICanvas::MarkLaidOut() {
    if (laidOut_) return;
    for (UIRect* r : Object()->GetComponentsInChildren<UIRect>(true))
        if (r->Object() != Object() && !r->following_) r->BeginFollowing(true);
    laidOut_ = true;
}

// The returned list is a static that a later call may rewrite, so copy it to keep it.
const std::vector<UICanvas*>& UICanvas::DrawOrder() {
    // The hierarchy keys hold while nothing changed in the structure of any scene, the world's scenes
    // and the canvases drawn: a frame without such a change sorts the kept keys again only when a
    // sort order moved, and then in the same way.
    struct Order {
        uint64_t structure = 0;
        std::vector<const Scene*> scenes;
        std::vector<std::pair<UICanvas*, const Scene*>> canvases;  // drawn ones, in registry order
        std::vector<std::vector<size_t>> keys;                     // theirs
        std::vector<int> sortOrders;                               // theirs when sorted
        std::vector<UICanvas*> sorted;
    };
    static Order order;
    static std::vector<std::pair<UICanvas*, const Scene*>> canvases;
    static std::vector<const Scene*> scenes;
    // Static scratch lists keep their capacity, which spares allocations on later calls.
    canvases.clear();
    for (UICanvas* c : Registry())
        if (c->IsActiveAndEnabled() && c->IsRoot()) canvases.emplace_back(c, c->Object()->GetScene());
    scenes.clear();
    if (World::Exists())
        for (const auto& s : World::Current().Scenes()) scenes.push_back(s.get());
    // Each canvas is compared together with its scene, so one that moved to another scene gets new
    // keys.
    const bool keysHold = order.structure == StructureVersion::Current() && order.scenes == scenes &&
                          order.canvases == canvases;
    if (!keysHold) {
        order.structure = StructureVersion::Current();
        order.scenes = scenes;
        order.canvases = canvases;
        order.keys.clear();
        for (const auto& [c, scene] : canvases) order.keys.push_back(HierarchyKey(c->Object()));
    }
    bool sortsHold = keysHold && order.sortOrders.size() == canvases.size();
    for (size_t i = 0; sortsHold && i < canvases.size(); ++i)
        sortsHold = order.sortOrders[i] == canvases[i].first->sortOrder;
    if (sortsHold) return order.sorted;
    // Sorting indices leaves `keys` and `sortOrders` in line with `canvases`, which the next
    // call's comparison needs.
    std::vector<size_t> indices(canvases.size());
    order.sortOrders.clear();
    for (size_t i = 0; i < canvases.size(); ++i) {
        indices[i] = i;
        order.sortOrders.push_back(canvases[i].first->sortOrder);
    }
    // Lower sort orders come first. Ties compare keys level by level, so 0, 1 precedes 0, 2, and a
    // parent's key precedes its descendants' longer ones.
    std::stable_sort(indices.begin(), indices.end(), [](size_t a, size_t b) {
        if (order.sortOrders[a] != order.sortOrders[b]) return order.sortOrders[a] < order.sortOrders[b];
        return order.keys[a] < order.keys[b];
    });
    order.sorted.clear();
    for (size_t i : indices) order.sorted.push_back(canvases[i].first);
    return order.sorted;
}

}  // namespace Engine
