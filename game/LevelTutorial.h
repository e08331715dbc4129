#pragma once
// A level's own tutorial line: the UI's tutorial panel shows it in place of its authored one and
// leaves the gesture hint to the level (for levels played with another input than pull and release).
#include <string>

#include "engine/core/SceneComponent.h"

namespace Zelbo {

class LevelTutorial : public Engine::SceneComponent {
public:
    std::string text;
    static void Describe(Engine::TypeBuilder<LevelTutorial>& t);
};

}  // namespace Zelbo
