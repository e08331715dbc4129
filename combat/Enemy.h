#pragma once
// Makes a killable an enemy: counted for the win, and struck by the dash trigger.
#include "engine/core/SceneComponent.h"

namespace Zelbo {

class Enemy : public Engine::SceneComponent {};

}  // namespace Zelbo
