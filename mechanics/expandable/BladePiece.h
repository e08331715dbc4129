#pragma once
// A piece of a blade: touching a wall cuts the blade from this piece on, touching a pickup grows the
// blade by one piece. A piece that has been cut off does nothing more.
#include "mechanics/expandable/ExpandableEntityBase.h"

namespace Kestrow {

class BladePiece : public Tovik_Expandable::ExpandableEntityBase {
public:
    void OnTriggerEnter(const Engine::Contact& other) override;
};

}  // namespace Kestrow
