/*
 * Asks ScreenMetrics on each call and caches nothing, so the size follows what it currently
 * reports.
 */
#include "framework/native/EditorNative.h"

#include "engine/platform/ScreenMetrics.h"

namespace Norvane::Framework::Native {

int EditorNative::GetScreenWidth() {
    return Engine::ScreenMetrics::Width();
}
int EditorNative::GetScreenHeight() {
    return Engine::ScreenMetrics::Height();
}

}  // namespace Norvane::Framework::Native
