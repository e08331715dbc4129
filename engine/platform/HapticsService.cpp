/*
 * Turns a haptic request into a call on the installed device or, without one, into a rumble of the
 * first game controller SDL can open. Play counts the request, then either hands it to the device
 * or looks up the pulse, finds the controller and logs whether the rumble started. The device, the
 * controller and the count are file-wide state without a lock, so calls belong on one thread.
 */
#include "engine/platform/HapticsService.h"

#include <SDL.h>

#include "engine/core/Log.h"

namespace Engine {
namespace {

// Strengths of the two rumble motors, from 0 to 0xFFFF as SDL takes them, and the length of the
// pulse.
struct Pulse {
    Uint16 low;
    Uint16 high;
    Uint32 milliseconds;
};

// How each kind feels on a controller: selection a tick, impacts by weight, notifications longer.
Pulse PulseOf(HapticKind kind) {
    switch (kind) {
        case HapticKind::Selection:
            return {0x1800, 0x3000, 20};
        case HapticKind::Success:
            return {0x3000, 0x6000, 80};
        case HapticKind::Warning:
            return {0x5000, 0x5000, 120};
        case HapticKind::Failure:
            return {0x8000, 0x4000, 180};
        case HapticKind::LightImpact:
            return {0x2000, 0x4000, 30};
        case HapticKind::MediumImpact:
            return {0x5000, 0x7000, 45};
        case HapticKind::HeavyImpact:
            return {0xB000, 0xC000, 70};
    }
    // Reached only by a value outside the enum, such as a cast integer; zero strengths give no
    // rumble.
    return {0, 0, 0};
}

int g_played = 0;
std::shared_ptr<HapticsDevice> g_device;
SDL_GameController* g_controller = nullptr;

// The first connected controller, opened only when SDL already runs (a window): a headless run never
// starts SDL for a pulse.
SDL_GameController* Controller() {
    // The open handle is reused while its controller stays attached. A detached one is closed
    // first, so its handle is not lost when the search below replaces it.
    if (g_controller && SDL_GameControllerGetAttached(g_controller)) return g_controller;
    if (g_controller) {
        SDL_GameControllerClose(g_controller);
        g_controller = nullptr;
    }
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return nullptr;
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER) == 0 && SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
        return nullptr;
    // Joystick indices also cover devices that SDL has no controller mapping for. When none opens,
    // the pointer stays null and the next pulse searches again.
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        if (!SDL_IsGameController(i)) continue;
        g_controller = SDL_GameControllerOpen(i);
        if (g_controller) break;
    }
    return g_controller;
}

}  // namespace

const char* HapticKindName(HapticKind kind) {
    switch (kind) {
        case HapticKind::Selection:
            return "Selection";
        case HapticKind::Success:
            return "Success";
        case HapticKind::Warning:
            return "Warning";
        case HapticKind::Failure:
            return "Failure";
        case HapticKind::LightImpact:
            return "LightImpact";
        case HapticKind::MediumImpact:
            return "MediumImpact";
        case HapticKind::HeavyImpact:
            return "HeavyImpact";
    }
    return "Unknown";
}

void HapticsService::UseDevice(std::shared_ptr<HapticsDevice> device) {
    g_device = std::move(device);
}

bool HapticsService::Supported() {
    return g_device ? g_device->Supported() : true;
}

void HapticsService::Play(HapticKind kind) {
    ++g_played;
    if (g_device) {
        g_device->Play(kind);
        return;
    }
    const Pulse p = PulseOf(kind);
    SDL_GameController* pad = Controller();
    // SDL returns 0 on success, so a controller that cannot rumble is logged like a missing one.
    const bool felt = pad && SDL_GameControllerRumble(pad, p.low, p.high, p.milliseconds) == 0;
    Log::Debug(std::string("Haptic ") + HapticKindName(kind) +
               (felt ? " (controller rumble)" : " (no haptic device)"));
}

int HapticsService::PlayedCount() {
    return g_played;
}

void HapticsService::Close() {
    if (g_controller) SDL_GameControllerClose(g_controller);
    // Cleared so that a later Play searches again instead of using a closed handle.
    g_controller = nullptr;
}

}  // namespace Engine
