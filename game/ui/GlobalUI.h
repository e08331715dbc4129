#pragma once
// Swaps the font of every text shown on the active scene objects of all loaded scenes. Nothing in the
// game calls it; a control can be wired to it.
#include <string>

#include "engine/core/SceneComponent.h"

namespace Tovik {

class GlobalUI : public Engine::SceneComponent {
public:
    /// `fontAsset` is the font's name for the renderer; texts on inactive objects keep theirs.
    void SetFont(const std::string& fontAsset);
};

}  // namespace Tovik
