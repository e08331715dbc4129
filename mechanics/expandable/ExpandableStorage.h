#pragma once
// A fixed rack of slots on the root's StorageUnit: reducing empties the current slot (deactivates it)
// and steps the index down. Growing has no effect: the rack's slots exist from the start.
#include "mechanics/expandable/ExpandableBase.h"
#include "mechanics/expandable/StorageUnit.h"

namespace Tovik_Expandable {

class ExpandableStorage : public ExpandableBase {
public:
    /// Not used by the rack (its slots are placed in the scene).
    float gapBetween = 1;

    static void Describe(Engine::TypeBuilder<ExpandableStorage>& t);

    bool CanGrow() const;
    bool CanReduce() const;
    /// The slot at the storage unit's index, or nullptr.
    Engine::SceneObject* CurrentTransform() const;
    StorageUnit* Unit() const { return _storageUnit.Get(); }

    void Init(Engine::SceneObject* root, float unitSize, int startSize) override;
    void Reduce(int units) override;
    void IncrementIndex(int inc);

private:
    Engine::Ref<StorageUnit> _storageUnit;
    int _level = 0;  // not used
};

}  // namespace Tovik_Expandable
