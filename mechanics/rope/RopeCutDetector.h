#pragma once
// Turns a swipe into a short-lived blade: while the finger is down a line runs from the press point to
// the finger and the scissors follow it; on release a cutting volume is stretched along the swipe and
// switched on for a quarter of a second while the scissors slide to the end point.
#include "engine/core/SceneComponent.h"

namespace Engine {
class Camera;
class Collider;
class ShapeLine;
}  // namespace Engine

namespace Tovik_Rope {

class RopeCutDetector : public Engine::SceneComponent {
public:
    /// The cutting volume: its forward axis is laid along the swipe and its z scale set to the swipe length.
    Engine::Ref<Engine::SceneObject> detector;
    /// The blade, on only in the quarter second after a release.
    Engine::Ref<Engine::Collider> knifeCollider;
    Engine::Ref<Engine::ShapeLine> lineProjector;
    Engine::Ref<Engine::SceneObject> scissorView;

    static void Describe(Engine::TypeBuilder<RopeCutDetector>& t);
    void Awake() override;
    void Update() override;

    /// The pointer on the plane z = 0.
    Engine::Vec3 GetCurrentPoint();
    void TurnOnKnife();
    void TurnOffKnife();
    void TurnOffView();

private:
    Engine::Camera* _camera = nullptr;
    Engine::Vec3 _worldPos{0, 0, 0};
    Engine::Vec3 _dragStartPoint{0, 0, 0};
    Engine::Vec3 _dragPoint{0, 0, 0};
    Engine::Vec3 _dragEndPoint{0, 0, 0};
    Engine::Ref<Engine::SceneObject> _detectorTransform;
};

}  // namespace Tovik_Rope
