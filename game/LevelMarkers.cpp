// Registration of the marker components.
#include "game/ConfettiTag.h"
#include "game/CurrencyTag.h"
#include "game/WaterTag.h"

namespace Zelbo {
ZELBO_COMPONENT(ConfettiTag, "ConfettiTag");
ZELBO_COMPONENT(CurrencyTag, "CurrencyTag");
ZELBO_COMPONENT(WaterTag, "WaterTag");
}  // namespace Zelbo
