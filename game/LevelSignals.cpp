/*
 * Gives each of the six field-less level signal structs a text name for the signal hub, the same
 * as its type name.
 */
#include "game/LevelSignals.h"

#include "engine/di/SignalHub.h"

namespace Zelbo {

ZELBO_SIGNAL(LevelLoadSignal, "LevelLoadSignal");
ZELBO_SIGNAL(LevelStartSignal, "LevelStartSignal");
ZELBO_SIGNAL(LevelCompleteSignal, "LevelCompleteSignal");
ZELBO_SIGNAL(LevelFailSignal, "LevelFailSignal");
ZELBO_SIGNAL(LevelLoadNextSignal, "LevelLoadNextSignal");
ZELBO_SIGNAL(LevelLoadSameSignal, "LevelLoadSameSignal");

}  // namespace Zelbo
