#pragma once
// The UI view system's game event messages: an element tells the game that the player did something on
// it (a button clicked), naming itself as the message's source. The game listens to give feedback.
#include "engine/core/CallbackList.h"

namespace Engine {

class SceneObject;

class UIGameEvents {
public:
    /// Listeners get the source object of each message (null for a message without one); the pointer is
    /// valid for the call only.
    static CallbackList<const SceneObject*>& Messages();
    static void Send(const SceneObject* source);
};

}  // namespace Engine
