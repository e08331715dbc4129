/*
 * Holds one process-wide flag and a counter that End leaves alone, so handles from an earlier
 * context stay recognisable.
 */
#include "engine/render/detail/GpuContext.h"

namespace Engine {

namespace {
bool g_alive = false;
uint32_t g_generation = 0;
}  // namespace

void GpuContext::Begin() {
    g_alive = true;
    ++g_generation;
}
void GpuContext::End() {
    g_alive = false;
}
bool GpuContext::Alive() {
    return g_alive;
}
uint32_t GpuContext::Generation() {
    return g_generation;
}

}  // namespace Engine
