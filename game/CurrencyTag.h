#pragma once
// Marks a collectible coin.
#include "engine/core/SceneComponent.h"

namespace Zelbo {

class CurrencyTag : public Engine::SceneComponent {};

}  // namespace Zelbo
