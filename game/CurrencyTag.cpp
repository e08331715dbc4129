/*
 * Registers the coin marker, which has no data or behaviour.
 */
#include "game/CurrencyTag.h"

namespace Zelbo {

ZELBO_COMPONENT(CurrencyTag, "CurrencyTag");

}  // namespace Zelbo
