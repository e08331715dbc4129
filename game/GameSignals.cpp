/*
 * Lists the data fields of each gameplay signal by name and registers the signal types under
 * dotted names. Nothing is sent or handled here; senders fill the structs and listeners such as
 * FeedbackManager receive them by type. A new signal follows the same pattern, with a Describe and
 * a registration line at the end.
 */
#include "game/GameSignals.h"

#include "engine/di/SignalHub.h"

namespace Zelbo {

void GameSignals::DashAimStartSignal::Describe(Engine::TypeBuilder<DashAimStartSignal>& t) {
    t.Field("TouchPosition", &DashAimStartSignal::TouchPosition);
}
void GameSignals::DashAimingSignal::Describe(Engine::TypeBuilder<DashAimingSignal>& t) {
    t.Field("TouchPosition", &DashAimingSignal::TouchPosition);
    t.Field("AimDirection", &DashAimingSignal::AimDirection);
}
void GameSignals::DashReleaseSignal::Describe(Engine::TypeBuilder<DashReleaseSignal>& t) {
    t.Field("TouchPosition", &DashReleaseSignal::TouchPosition);
}
void GameSignals::DashCollisionSignal::Describe(Engine::TypeBuilder<DashCollisionSignal>& t) {
    // FeedbackManager spawns the dash explosion at this point.
    t.Field("Position", &DashCollisionSignal::Position);
}
void GameSignals::ProjectileAimStartSignal::Describe(Engine::TypeBuilder<ProjectileAimStartSignal>& t) {
    t.Field("TouchPosition", &ProjectileAimStartSignal::TouchPosition);
}
void GameSignals::ProjectileAimingSignal::Describe(Engine::TypeBuilder<ProjectileAimingSignal>& t) {
    t.Field("TouchPosition", &ProjectileAimingSignal::TouchPosition);
    // The length matters as well as the direction: FeedbackManager divides it by 30 to get the
    // tension notch. A vector normalized to length 1 would give 1 / 30, which truncates to 0, and
    // neither the tension nor the jump would sound.
    t.Field("AimDirection", &ProjectileAimingSignal::AimDirection);
}
void GameSignals::ProjectileReleaseSignal::Describe(Engine::TypeBuilder<ProjectileReleaseSignal>& t) {
    t.Field("TouchPosition", &ProjectileReleaseSignal::TouchPosition);
}
void GameSignals::KillSignal::Describe(Engine::TypeBuilder<KillSignal>& t) {
    // Used twice by FeedbackManager, for the kill effect and, raised by 4, for the popup.
    t.Field("Position", &KillSignal::Position);
}
void GameSignals::PlayerLandSignal::Describe(Engine::TypeBuilder<PlayerLandSignal>& t) {
    t.Field("Position", &PlayerLandSignal::Position);
}
void GameSignals::JumpPadSignal::Describe(Engine::TypeBuilder<JumpPadSignal>& t) {
    t.Field("Position", &JumpPadSignal::Position);
}

// The prefix mirrors the nesting in the holder struct, and the string is separate from the C++
// type, so a renamed struct needs both changed.
ZELBO_SIGNAL(GameSignals::DashAimStartSignal, "GameSignals.DashAimStartSignal");
ZELBO_SIGNAL(GameSignals::DashAimingSignal, "GameSignals.DashAimingSignal");
ZELBO_SIGNAL(GameSignals::DashReleaseSignal, "GameSignals.DashReleaseSignal");
ZELBO_SIGNAL(GameSignals::DashCollisionSignal, "GameSignals.DashCollisionSignal");
ZELBO_SIGNAL(GameSignals::ProjectileAimStartSignal, "GameSignals.ProjectileAimStartSignal");
ZELBO_SIGNAL(GameSignals::ProjectileAimingSignal, "GameSignals.ProjectileAimingSignal");
ZELBO_SIGNAL(GameSignals::ProjectileReleaseSignal, "GameSignals.ProjectileReleaseSignal");
ZELBO_SIGNAL(GameSignals::KillSignal, "GameSignals.KillSignal");
ZELBO_SIGNAL(GameSignals::PlayerLandSignal, "GameSignals.PlayerLandSignal");
ZELBO_SIGNAL(GameSignals::JumpPadSignal, "GameSignals.JumpPadSignal");

}  // namespace Zelbo
