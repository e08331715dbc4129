/*
 * Drives the StorageUnit found on the root. The slots and the index live in that unit, while this
 * class holds just a reference to it, taken in Init. As long as the reference is empty, the
 * queries answer false or null and the steps change nothing.
 */
#include "mechanics/expandable/ExpandableStorage.h"

#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"

namespace Tovik_Expandable {

void ExpandableStorage::Describe(Engine::TypeBuilder<ExpandableStorage>& t) {
    t.Base<ExpandableBase>();
    t.Field("gapBetween", &ExpandableStorage::gapBetween);
    t.Field("_level", &ExpandableStorage::_level);
}

void ExpandableStorage::Init(Engine::SceneObject* root, float unitSize, int startSize) {
    ExpandableBase::Init(root, unitSize, startSize);
    _storageUnit = root ? root->GetComponent<StorageUnit>() : nullptr;
    if (!_storageUnit && root)
        Engine::Log::Error("ExpandableStorage: '" + root->Path() + "' has no Tovik_Expandable.StorageUnit");
}

bool ExpandableStorage::CanGrow() const {
    const StorageUnit* unit = _storageUnit.Get();
    return unit && unit->HasSpace();
}

bool ExpandableStorage::CanReduce() const {
    const StorageUnit* unit = _storageUnit.Get();
    // Emptying slot 0 takes the index to -1, and from then on there is nothing to reduce.
    return unit && unit->HasEntity();
}

Engine::SceneObject* ExpandableStorage::CurrentTransform() const {
    const StorageUnit* unit = _storageUnit.Get();
    return unit ? unit->CurrentTransform() : nullptr;
}

void ExpandableStorage::Reduce(int /*units*/) {
    StorageUnit* unit = _storageUnit.Get();
    // An index outside the rack, at either end, leaves both the slots and the index alone.
    if (!unit || unit->Index() < 0 || unit->Index() >= unit->Count()) return;
    // The slot is switched off before the step, because the index names the slot to empty: at 2,
    // slot 2 is deactivated and the index becomes 1.
    unit->DeactivateTransformAtIndex(unit->Index());
    unit->IncrementIndex(-1);
}

void ExpandableStorage::IncrementIndex(int inc) {
    if (StorageUnit* unit = _storageUnit.Get()) unit->IncrementIndex(inc);
}

ZELBO_TYPE(ExpandableStorage, "Tovik_Expandable.ExpandableStorage");

}  // namespace Tovik_Expandable
