#include "framework/analytics/clients/AnalyticsClients.h"

namespace Norvane::Framework::Analytics {
namespace {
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

void AnalyticsClients::SetCurrent(AnalyticsClients clients) { Slot() = std::make_unique<AnalyticsClients>(std::move(clients)); }

void AnalyticsClients::Tick() {
    if (Slot() && Slot()->facebook) Slot()->facebook->Tick();
}

}  // namespace Norvane::Framework::Analytics
