#pragma once
// The base of the piece templates that expandables copy under their root.
#include "engine/core/SceneComponent.h"

namespace Tovik_Expandable {

class ExpandableEntityBase : public Engine::SceneComponent {};

}  // namespace Tovik_Expandable
