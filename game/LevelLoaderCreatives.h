#pragma once
// A tool for recording creatives: the key N steps to the next scene in build order, whatever the
// stored progress.
#include <string>

#include "engine/core/SceneComponent.h"

namespace Zelbo {

class LevelLoaderCreatives : public Engine::SceneComponent {
public:
    std::string levelName;

    static void Describe(Engine::TypeBuilder<LevelLoaderCreatives>& t);
    void Update() override;
    /// Loads the scene after the active one in build order, replacing all loaded scenes.
    void LoadNext();
};

}  // namespace Zelbo
