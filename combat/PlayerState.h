#pragma once
// What the hero is doing, as the ground probe sees it.
#include <cstdint>

#include "engine/core/FieldCodec.h"

namespace Zelbo {

enum class PlayerState : int32_t { Grounded = 0, InAir = 1, InDash = 2, OverEnemy = 3 };
ZELBO_ENUM_NAMES(PlayerState, {PlayerState::Grounded, "Grounded"}, {PlayerState::InAir, "InAir"},
                 {PlayerState::InDash, "InDash"}, {PlayerState::OverEnemy, "OverEnemy"})

}  // namespace Zelbo
