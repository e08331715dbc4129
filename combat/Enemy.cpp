#include "combat/Enemy.h"

namespace Zelbo {

ZELBO_COMPONENT(Enemy, "Enemy");

}  // namespace Zelbo
