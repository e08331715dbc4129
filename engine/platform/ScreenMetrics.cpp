/*
 * Keeps the screen size as two file-wide integers, stored exactly as SetSize receives them.
 */
#include "engine/platform/ScreenMetrics.h"

namespace Engine {
namespace {
int gWidth = 540;
int gHeight = 960;
}  // namespace

int ScreenMetrics::Width() { return gWidth; }
int ScreenMetrics::Height() { return gHeight; }
void ScreenMetrics::SetSize(int width, int height) {
    gWidth = width;
    gHeight = height;
}

}  // namespace Engine
