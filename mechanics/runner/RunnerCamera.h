#pragma once
// The runner level's camera: keeps an offset behind and above the runner, following its run and its
// height closely and its sideways steering only in part, so the track stays framed.
#include "engine/core/SceneComponent.h"

namespace Zelbo {

class RunnerCamera : public Engine::SceneComponent {
public:
    Engine::Ref<Engine::SceneObject> target;
    Engine::Vec3 offset{0, 6, -9};
    /// Share of the target's sideways position the camera follows (0: centred on the track).
    float followX = 0.5f;
    /// How quickly the camera closes the gap to where it should be, per second.
    float damping = 8;

    static void Describe(Engine::TypeBuilder<RunnerCamera>& t);
    void Start() override;
    void LateUpdate() override;

private:
    Engine::Vec3 Wanted() const;
};

}  // namespace Zelbo
