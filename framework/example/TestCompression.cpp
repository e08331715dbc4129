/*
 * Hands the TestCompression class and its text name to ZELBO_COMPONENT.
 */
#include "framework/example/TestCompression.h"

ZELBO_COMPONENT(TestCompression, "TestCompression");
