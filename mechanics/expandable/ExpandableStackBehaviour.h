#pragma once
// A stack of pieces on its own object, startSize high at the start and spent one piece at a time.
#include <memory>

#include "engine/core/SceneComponent.h"
#include "mechanics/expandable/ExpandableStack.h"

namespace Kestrow {

class ExpandableStackBehaviour : public Engine::SceneComponent {
public:
    std::shared_ptr<Tovik_Expandable::ExpandableStack> expandableStack;
    int startSize = 0;

    static void Describe(Engine::TypeBuilder<ExpandableStackBehaviour>& t);
    void Awake() override;
    void Grow() { expandableStack->Grow(1); }
    void Reduce() { expandableStack->Reduce(1); }
};

}  // namespace Kestrow
