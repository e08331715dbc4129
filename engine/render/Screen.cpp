/*
 * Keeps the screen size in two globals; if either side is below 1, both keep their old values.
 */
#include "engine/render/Screen.h"

namespace Engine {

namespace {
int g_width = 540;
int g_height = 960;
}  // namespace

int Screen::Width() {
    return g_width;
}
int Screen::Height() {
    return g_height;
}
void Screen::SetSize(int width, int height) {
    if (width < 1 || height < 1) return;
    g_width = width;
    g_height = height;
}

}  // namespace Engine
