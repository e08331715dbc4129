/*
 * Passes the empty Facebook component and its name to the engine's component macro.
 */
#include "framework/analytics/FBAnalytics.h"

ZELBO_COMPONENT(FBAnalytics, "FBAnalytics");
