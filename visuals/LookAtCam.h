#pragma once
// Keeps its object facing the camera (forward axis at the camera, world up kept up): labels and signs.
#include "engine/core/SceneComponent.h"
#include "engine/render/Camera.h"

class LookAtCam : public Engine::SceneComponent {
public:
    Engine::Ref<Engine::Camera> m_camera;

    static void Describe(Engine::TypeBuilder<LookAtCam>& t);
    void Awake() override;
    void Update() override;
};
