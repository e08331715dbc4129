#pragma once
// Keeps its (root) scene object across scene loads.
#include "engine/core/SceneComponent.h"

namespace Norvane::Framework::Utils {

/// When created, moves its object into the scene of objects kept across loads.
class KeepAcrossScenes : public Engine::SceneComponent {
public:
    void Awake() override;
};

}  // namespace Norvane::Framework::Utils
