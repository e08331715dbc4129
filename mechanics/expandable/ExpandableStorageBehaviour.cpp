/*
 * Ties a rack to the object that carries it: Awake makes that object the root, and Grow and Reduce
 * then ask the rack first and act only if it agrees.
 */
#include "mechanics/expandable/ExpandableStorageBehaviour.h"

#include <stdexcept>

#include "engine/core/SceneObject.h"

namespace Kestrow {

void ExpandableStorageBehaviour::Describe(Engine::TypeBuilder<ExpandableStorageBehaviour>& t) {
    t.Field("expandableStorage", &ExpandableStorageBehaviour::expandableStorage);
    t.Method("Grow", &ExpandableStorageBehaviour::Grow);
    t.Method("Reduce", &ExpandableStorageBehaviour::Reduce);
}

void ExpandableStorageBehaviour::Awake() {
    // The other methods use the pointer without testing it, so a missing rack stops here with the
    // object's path.
    if (!expandableStorage)
        throw std::invalid_argument("ExpandableStorageBehaviour on '" + Object()->Path() +
                                    "': field 'expandableStorage': not set");
    // How full the rack is comes from the StorageUnit's own index, not from the start size of 0.
    expandableStorage->Init(Object(), 1, 0);
}

void ExpandableStorageBehaviour::Grow() {
    if (expandableStorage->CanGrow()) expandableStorage->Grow(1);
}

void ExpandableStorageBehaviour::Reduce() {
    if (expandableStorage->CanReduce()) expandableStorage->Reduce(1);
}

ZELBO_COMPONENT(ExpandableStorageBehaviour, "Kestrow.ExpandableStorageBehaviour");

}  // namespace Kestrow
