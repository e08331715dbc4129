#pragma once
// A rack of slots on its own object (which carries the StorageUnit), emptied one slot at a time.
#include <memory>

#include "engine/core/SceneComponent.h"
#include "mechanics/expandable/ExpandableStorage.h"

namespace Kestrow {

class ExpandableStorageBehaviour : public Engine::SceneComponent {
public:
    std::shared_ptr<Tovik_Expandable::ExpandableStorage> expandableStorage;

    static void Describe(Engine::TypeBuilder<ExpandableStorageBehaviour>& t);
    void Awake() override;

    Tovik_Expandable::ExpandableStorage* ExpandableStorage() const { return expandableStorage.get(); }
    Engine::SceneObject* CurrentTransform() const { return expandableStorage->CurrentTransform(); }
    /// Grows by one when there is space (a rack's growth shows nothing).
    void Grow();
    /// Empties the current slot when there is one.
    void Reduce();
    void IncrementIndex(int inc) { expandableStorage->IncrementIndex(inc); }
};

}  // namespace Kestrow
