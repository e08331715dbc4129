#include "visuals/SlowmoToggler.h"

#include "engine/core/Time.h"

void SlowmoToggler::Describe(Engine::TypeBuilder<SlowmoToggler>& t) {
    // By-name calls take no arguments: the two settings are reachable as their own methods.
    t.Method("SlowmoOn", &SlowmoToggler::SlowmoOn);
    t.Method("SlowmoOff", &SlowmoToggler::SlowmoOff);
}
ZELBO_COMPONENT(SlowmoToggler, "SlowmoToggler");

void SlowmoToggler::Slowmo(bool slowmo) {
    Engine::Time::SetTimeScale(slowmo ? 0.25f : 1.0f);
}
