#include "visuals/LookAtCam.h"

#include "engine/core/SceneObject.h"

void LookAtCam::Describe(Engine::TypeBuilder<LookAtCam>& t) {
    t.Field("m_camera", &LookAtCam::m_camera);
}
ZELBO_COMPONENT(LookAtCam, "LookAtCam");

void LookAtCam::Awake() {
    m_camera = Engine::Ref<Engine::Camera>(Engine::Camera::Main());
}

void LookAtCam::Update() {
    // The level's camera may come up after this object (the main camera is looked up again then).
    if (!m_camera) m_camera = Engine::Ref<Engine::Camera>(Engine::Camera::Main());
    const Engine::Camera* camera = m_camera.Get();
    if (!camera) return;
    const Engine::Vec3 to = camera->Object()->Position() - Object()->Position();
    const float length = glm::length(to);
    if (length < 1e-6f) return;
    const Engine::Vec3 forward = to / length;
    // Looking straight up or down leaves no horizontal direction to keep up against.
    if (std::abs(glm::dot(forward, Engine::Vec3(0, 1, 0))) > 0.9999f) return;
    Object()->SetRotation(glm::quatLookAtLH(forward, Engine::Vec3(0, 1, 0)));
}
