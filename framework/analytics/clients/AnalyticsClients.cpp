/*
 * Holds the process-wide set of service clients, creates the recording set on first use, and pumps
 * it each frame through a registered module. Providers take their client as a default constructor
 * argument, so a set installed later reaches only providers built afterwards.
 */
#include "framework/analytics/clients/AnalyticsClients.h"

#include "engine/core/RuntimeModule.h"

namespace Norvane::Framework::Analytics {
namespace {
// A static inside a function exists from the first call on, whatever order the static initialisers
// run in.
std::unique_ptr<AnalyticsClients>& Slot() {
    static std::unique_ptr<AnalyticsClients> slot;
    return slot;
}
}  // namespace

AnalyticsClients AnalyticsClients::Recording() {
    return {std::make_shared<RecordingEngineAnalyticsClient>(), std::make_shared<RecordingFacebookClient>(),
            std::make_shared<RecordingGameAnalyticsClient>(), std::make_shared<RecordingAppsFlyerClient>()};
}

AnalyticsClients& AnalyticsClients::Current() {
    if (!Slot()) Slot() = std::make_unique<AnalyticsClients>(Recording());
    return *Slot();
}

// Destroys the previous set, so references obtained from Current() end here; clients that
// providers share live on.
void AnalyticsClients::SetCurrent(AnalyticsClients clients) { Slot() = std::make_unique<AnalyticsClients>(std::move(clients)); }

void AnalyticsClients::Tick() {
    // Does not create a set just to pump it, and accepts a set without a Facebook client.
    if (Slot() && Slot()->facebook) Slot()->facebook->Tick();
}

}  // namespace Norvane::Framework::Analytics

namespace Norvane::Framework::Analytics {
namespace {
// Pumps the clients once per frame, on the main thread.
class AnalyticsClientsModule : public Engine::RuntimeModule {
public:
    void Frame() override { AnalyticsClients::Tick(); }
};
// Registration happens during static initialisation; the constant exists only to trigger it.
[[maybe_unused]] const bool registered = Engine::RuntimeModules::Register(
    Engine::FrameStage::Analytics, [] { return std::make_unique<AnalyticsClientsModule>(); });
}  // namespace
}  // namespace Norvane::Framework::Analytics
