/*
 * Names the fields of the presentation signals that carry data, and registers all nine signal
 * types under their own names. The score, currency, entity and finish-line signals have no fields
 * and so no Describe; listeners learn only that something happened and must fetch current values
 * elsewhere.
 */
#include "game/PresentationSignals.h"

#include "engine/di/SignalHub.h"

namespace Zelbo {

void ProgressUpdateSignal::Describe(Engine::TypeBuilder<ProgressUpdateSignal>& t) {
    t.Field("Progress", &ProgressUpdateSignal::Progress);
}

// An unset TextColor stays opaque white, so a sender may fill in the message alone.
void GameMessageSignal::Describe(Engine::TypeBuilder<GameMessageSignal>& t) {
    t.Field("Message", &GameMessageSignal::Message);
    t.Field("TextColor", &GameMessageSignal::TextColor);
}

void GamePopupSignal::Describe(Engine::TypeBuilder<GamePopupSignal>& t) {
    t.Field("WorldPosition", &GamePopupSignal::WorldPosition);
    t.Field("Message", &GamePopupSignal::Message);
    t.Field("TextColor", &GamePopupSignal::TextColor);
}

// The field shares its name with its enum type, which is why the struct's declaration qualifies
// the type with its namespace.
void GameGestureSignal::Describe(Engine::TypeBuilder<GameGestureSignal>& t) {
    t.Field("GestureType", &GameGestureSignal::GestureType);
    t.Field("ScreenPosition", &GameGestureSignal::ScreenPosition);
}

void CurrencyAddPopupSignal::Describe(Engine::TypeBuilder<CurrencyAddPopupSignal>& t) {
    t.Field("WorldPosition", &CurrencyAddPopupSignal::WorldPosition);
    t.Field("CurrencyValue", &CurrencyAddPopupSignal::CurrencyValue);
}

ZELBO_SIGNAL(ProgressUpdateSignal, "ProgressUpdateSignal");
ZELBO_SIGNAL(GameMessageSignal, "GameMessageSignal");
ZELBO_SIGNAL(GamePopupSignal, "GamePopupSignal");
ZELBO_SIGNAL(ScoreUpdateSignal, "ScoreUpdateSignal");
ZELBO_SIGNAL(CurrencyUpdateSignal, "CurrencyUpdateSignal");
ZELBO_SIGNAL(EntityUpdateSignal, "EntityUpdateSignal");
ZELBO_SIGNAL(GameGestureSignal, "GameGestureSignal");
ZELBO_SIGNAL(CurrencyAddPopupSignal, "CurrencyAddPopupSignal");
ZELBO_SIGNAL(CrossedWinSignal, "CrossedWinSignal");

}  // namespace Zelbo
