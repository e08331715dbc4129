/*
 * Looks up and switches the slots of a rack by index. IncrementIndex does not clamp, so the index
 * can run outside the list, and both functions here test the range before they touch a slot.
 */
#include "mechanics/expandable/StorageUnit.h"

#include "engine/core/SceneObject.h"

namespace Tovik_Expandable {

void StorageUnit::Describe(Engine::TypeBuilder<StorageUnit>& t) {
    t.Field("childTransforms", &StorageUnit::childTransforms);
    // A rack that starts full sets the index of its last slot.
    t.Field("_index", &StorageUnit::_index);
}

Engine::SceneObject* StorageUnit::CurrentTransform() const {
    // With three slots, 0 to 2 name a slot, while -1 (all emptied) and 3 give null.
    return _index >= 0 && _index < Count() ? childTransforms[static_cast<size_t>(_index)].Get() : nullptr;
}

void StorageUnit::SetSlotActive(int i, bool active) {
    if (i < 0 || i >= Count()) return;
    if (Engine::SceneObject* slot = childTransforms[static_cast<size_t>(i)].Get()) slot->SetActive(active);
}

ZELBO_COMPONENT(StorageUnit, "Tovik_Expandable.StorageUnit");

}  // namespace Tovik_Expandable
