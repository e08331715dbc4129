#pragma once
// The tutorial line of a level whose gesture is not the pull and release (a swipe level's "SWIPE TO ...").
// It sits in the level scene; the UI scene's tutorial panel shows it in place of its own line.
#include <string>

#include "engine/core/SceneComponent.h"

namespace Tovik {

class TutorialHint : public Engine::SceneComponent {
public:
    std::string text;
    static void Describe(Engine::TypeBuilder<TutorialHint>& t);
};

}  // namespace Tovik
