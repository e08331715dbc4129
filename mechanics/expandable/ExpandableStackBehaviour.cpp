/*
 * Ties a stack to the scene object that carries it: Awake checks that the stack was set and
 * initialises it with this object as its root, after which Grow and Reduce pass one piece at a
 * time through to it.
 */
#include "mechanics/expandable/ExpandableStackBehaviour.h"

#include <stdexcept>

#include "engine/core/SceneObject.h"

namespace Kestrow {

void ExpandableStackBehaviour::Describe(Engine::TypeBuilder<ExpandableStackBehaviour>& t) {
    t.Field("expandableStack", &ExpandableStackBehaviour::expandableStack);
    t.Field("startSize", &ExpandableStackBehaviour::startSize);
    t.Method("Grow", &ExpandableStackBehaviour::Grow);
    t.Method("Reduce", &ExpandableStackBehaviour::Reduce);
}

void ExpandableStackBehaviour::Awake() {
    // Grow and Reduce use the pointer without a check of their own, so a missing stack is reported
    // here, with the object's path.
    if (!expandableStack)
        throw std::invalid_argument("ExpandableStackBehaviour on '" + Object()->Path() +
                                    "': field 'expandableStack': not set");
    expandableStack->Init(Object(), 1, startSize);
}

ZELBO_COMPONENT(ExpandableStackBehaviour, "Kestrow.ExpandableStackBehaviour");

}  // namespace Kestrow
