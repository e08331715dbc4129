#include "game/WaterTag.h"

namespace Zelbo {

ZELBO_COMPONENT(WaterTag, "WaterTag");

}  // namespace Zelbo
