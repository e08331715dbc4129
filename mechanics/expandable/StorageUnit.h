#pragma once
// A fixed rack of slots (child objects set in the scene, in order) with a current slot index.
#include <vector>

#include "engine/core/SceneComponent.h"

namespace Tovik_Expandable {

class StorageUnit : public Engine::SceneComponent {
public:
    std::vector<Engine::Ref<Engine::SceneObject>> childTransforms;

    static void Describe(Engine::TypeBuilder<StorageUnit>& t);

    int Index() const { return _index; }
    int Count() const { return static_cast<int>(childTransforms.size()); }
    /// The slot at the index, or nullptr when the index is outside the rack.
    Engine::SceneObject* CurrentTransform() const;
    void IncrementIndex(int inc) { _index += inc; }
    bool HasSpace() const { return _index < Count(); }
    bool HasEntity() const { return _index >= 0; }
    void ActivateTransformAtIndex(int i) { SetSlotActive(i, true); }
    void DeactivateTransformAtIndex(int i) { SetSlotActive(i, false); }

private:
    void SetSlotActive(int i, bool active);

    int _index = 0;
};

}  // namespace Tovik_Expandable
