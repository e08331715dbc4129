/*
 * Translates a piece's trigger contacts into calls on the blade that is its parent. The parent is
 * looked up at every contact, so a piece detached by a cut finds no blade and is ignored.
 */
#include "mechanics/expandable/BladePiece.h"

#include "engine/core/SceneObject.h"
#include "mechanics/expandable/BladeParts.h"
#include "mechanics/expandable/ExpandableBladeBehaviour.h"

namespace Kestrow {

void BladePiece::OnTriggerEnter(const Engine::Contact& other) {
    Engine::SceneObject* parent = Object()->Parent();
    auto* blade = parent ? parent->GetComponent<ExpandableBladeBehaviour>() : nullptr;
    if (!blade || !other.otherObject) return;
    if (other.otherObject->GetComponentInParent<BladeWall>()) {
        // Counts one cut per wall contact, however many pieces fall off.
        blade->CutPieceCallback();
        blade->RemoveBladesFrom(Object()->LocalPosition().x);
    } else if (auto* pickup = other.otherObject->GetComponent<BladePickup>(); pickup && pickup->Take()) {
        blade->Grow(1);
    }
}

ZELBO_COMPONENT(BladePiece, "Kestrow.BladePiece");

}  // namespace Kestrow
