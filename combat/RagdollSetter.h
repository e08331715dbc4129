#pragma once
// Editor buttons on a ragdoll's root: common physics settings for every body part below it, all masses
// scaled at once, or the ragdoll's physics stripped. Body parts are those on the root and its active
// descendants.
#include "engine/core/SceneComponent.h"

namespace Tovik {

class RagdollSetter : public Engine::SceneComponent {
public:
    bool isTrigger = false;
    bool enableProjection = false;
    bool enablePreprocessing = false;
    float drag = 0.3f;
    float angularDrag = 0.3f;

    static void Describe(Engine::TypeBuilder<RagdollSetter>& t);
    void UpdateAll();
    void UpdateRigidBodies();
    void UpdateColliders();
    void UpdateJoints();
    void ChangeMasses(float factor);
    void DeleteAll();
};

}  // namespace Tovik
