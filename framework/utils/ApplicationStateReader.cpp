/*
 * Forwards application callbacks to the event manager given to Init; until then, callbacks are
 * dropped.
 */
#include "framework/utils/ApplicationStateReader.h"

#include "framework/utils/events/ApplicationPauseEvent.h"
#include "framework/utils/events/ApplicationQuitEvent.h"

namespace Norvane::Framework::Utils {

// One event type serves both directions, with `paused` telling pause from resume.
void ApplicationStateReader::OnApplicationPause(bool paused) {
    if (_eventManager) _eventManager->Send(Events::ApplicationPauseEvent(paused));
}

void ApplicationStateReader::OnApplicationQuit() {
    if (_eventManager) _eventManager->Send(Events::ApplicationQuitEvent{});
}

}  // namespace Norvane::Framework::Utils

ZELBO_COMPONENT(Norvane::Framework::Utils::ApplicationStateReader, "ApplicationStateReader");
