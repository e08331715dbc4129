/*
 * Registers an empty component whose type alone marks an object.
 */
#include "game/ConfettiTag.h"

namespace Zelbo {

ZELBO_COMPONENT(ConfettiTag, "ConfettiTag");

}  // namespace Zelbo
