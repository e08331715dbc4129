/*
 * Holds one listener list for the whole program, built on first use and invoked by Send.
 */
#include "engine/ui/UIGameEvents.h"

namespace Engine {

CallbackList<const SceneObject*>& UIGameEvents::Messages() {
    static CallbackList<const SceneObject*> messages;
    return messages;
}

void UIGameEvents::Send(const SceneObject* source) {
    Messages().Invoke(source);
}

}  // namespace Engine
