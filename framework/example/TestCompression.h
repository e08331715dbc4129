#pragma once
// A placeholder component of the usage example.
#include "engine/core/SceneComponent.h"

/// Has no fields and does nothing in its phases.
class TestCompression : public Engine::SceneComponent {
public:
    void Start() override {}
    void Update() override {}
};
