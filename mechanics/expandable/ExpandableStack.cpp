/*
 * Keeps a pile of copied pieces together with one running height, _lastY, which is where the next
 * piece goes. Init empties the list and grows the pile piece by piece; after that Grow and Reduce
 * change the list and the height together and then tell the listeners. Init has to run first,
 * because Grow does nothing without the root stored there.
 */
#include "mechanics/expandable/ExpandableStack.h"

#include <algorithm>

#include "engine/core/TypeRegistry.h"
#include "mechanics/expandable/ExpandableEntityBase.h"

namespace Tovik_Expandable {

using Engine::SceneObject;
using Engine::Vec3;

void ExpandableStack::Describe(Engine::TypeBuilder<ExpandableStack>& t) {
    t.Base<ExpandableBase>();
    t.Field("entityTemplate", &ExpandableStack::entityTemplate);
    t.Field("yGap", &ExpandableStack::yGap);
}

void ExpandableStack::Init(SceneObject* root, float unitSize, int startSize) {
    ExpandableBase::Init(root, unitSize, startSize);
    _entities.clear();
    _root = root;
    _lastY = 0;
    _unitSize = unitSize;
    // With yGap 1 and startSize 3 the pieces sit at 0, 1 and 2, and _lastY ends at 3; listeners
    // hear each step.
    for (int i = 0; i < startSize; ++i) Grow(1);
}

void ExpandableStack::Grow(int /*units*/) {
    SceneObject* root = _root.Get();
    if (!root) return;
    ExpandableEntityBase* piece =
        CopyPiece(entityTemplate, *root, Engine::Quat(1, 0, 0, 0), "ExpandableStack");
    // A failed copy leaves list and height as they were, so no empty level appears in the pile.
    if (!piece) return;
    piece->Object()->SetLocalPosition(Vec3(0, _lastY, 0));
    _entities.emplace_back(piece);
    _lastY += yGap;
    OnModifiedStack.Invoke(_lastY);
}

void ExpandableStack::Reduce(int /*units*/) {
    if (_entities.empty()) return;
    // The piece may already be gone; its entry and its height are given back all the same.
    if (ExpandableEntityBase* top = _entities.back().Get()) top->Object()->Destroy();
    _entities.pop_back();
    _lastY -= yGap;
    OnModifiedStack.Invoke(_lastY);
}

void ExpandableStack::RemoveEntity(ExpandableEntityBase* entity) {
    const auto it = std::find(_entities.begin(), _entities.end(), entity);
    // Null is refused even if the search matches an entry whose piece no longer exists.
    if (!entity || it == _entities.end()) return;
    _entities.erase(it);
    _lastY -= yGap;
}

ZELBO_TYPE(ExpandableStack, "Tovik_Expandable.ExpandableStack");

}  // namespace Tovik_Expandable
