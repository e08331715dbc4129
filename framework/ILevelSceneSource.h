#pragma once
// Names the build index of the level scene to load first (the game's level loader implements it).

namespace Norvane::Framework {

/// Bound in the project-wide container by the game; the splash screen asks it which scene to preload.
class ILevelSceneSource {
public:
    virtual ~ILevelSceneSource() = default;
    virtual int GetSceneIndexToLoad() const = 0;
};

}  // namespace Norvane::Framework
