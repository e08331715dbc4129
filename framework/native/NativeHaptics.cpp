/*
 * Translates the engine's pulse kinds into calls on the NativePlugin found through the service
 * locator. It holds no state: the plugin applies the switch and support checks, and its device
 * implementation makes the pulse.
 */
#include "framework/native/NativeHaptics.h"

#include "framework/ServiceLocator.h"
#include "framework/native/NativePlugin.h"

namespace Norvane::Framework::Native {
namespace {
// Looked up on each call, so a plugin registered later is found; callers must test for null.
std::shared_ptr<NativePlugin> Plugin() {
    std::shared_ptr<NativePlugin> plugin;
    ServiceLocator::Instance().TryGetService(plugin);  // warns when start-up has not registered it
    return plugin;
}
}  // namespace

bool NativeHaptics::Supported() {
    const auto plugin = Plugin();
    return plugin && plugin->HapticsSupported();
}

// Without a plugin the pulse is dropped. Under AndroidNative, selection and impacts share a
// cooldown that notifications bypass.
void NativeHaptics::Play(Engine::HapticKind kind) {
    const auto plugin = Plugin();
    if (!plugin) return;
    using K = Engine::HapticKind;
    switch (kind) {
        case K::Selection:
            plugin->HapticSelection();
            break;
        case K::Success:
            plugin->HapticNotification(HapticNotificationFeedback::Success);
            break;
        case K::Warning:
            plugin->HapticNotification(HapticNotificationFeedback::Warning);
            break;
        case K::Failure:
            plugin->HapticNotification(HapticNotificationFeedback::Error);
            break;
        case K::LightImpact:
            plugin->HapticImpact(HapticImpactFeedback::Light);
            break;
        case K::MediumImpact:
            plugin->HapticImpact(HapticImpactFeedback::Medium);
            break;
        case K::HeavyImpact:
            plugin->HapticImpact(HapticImpactFeedback::Heavy);
            break;
    }
}

}  // namespace Norvane::Framework::Native
