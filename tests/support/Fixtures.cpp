/*
 * Holds the one journal all probes share; entries outlive each runtime.
 */
#include "support/Fixtures.h"

namespace Fixture {
std::vector<std::string>& PhaseProbe::Journal() {
    static std::vector<std::string> j;
    return j;
}
ZELBO_COMPONENT(PhaseProbe, "Fixture.PhaseProbe");
}  // namespace Fixture
