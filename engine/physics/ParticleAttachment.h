#pragma once
// Pins one particle group of the actor on the same object to a target object. Static: the particles
// follow the target and the target feels nothing. Dynamic: rope and target's rigid body pull on each
// other (a target without a dynamic body holds the particles as a static attachment does).
#include "engine/core/SceneComponent.h"

namespace Engine {

enum class AttachmentType { Static = 0, Dynamic = 1 };
ZELBO_ENUM_NAMES(AttachmentType, {AttachmentType::Static, "Static"}, {AttachmentType::Dynamic, "Dynamic"})

class ParticleAttachment : public SceneComponent {
public:
    /// Index into the actor's particle groups.
    int particleGroup = 0;
    Ref<SceneObject> target;
    AttachmentType attachmentType = AttachmentType::Static;

    static void Describe(TypeBuilder<ParticleAttachment>& t);
    bool HasTarget() const { return target.Get() != nullptr; }

private:
    friend class RopeSolver;
    // Where the group's particles sit in the target's space, taken when the solver first sees the pair.
    SceneObject* boundTarget_ = nullptr;
    int boundGroup_ = -1;
    std::vector<Vec3> localPoints_;
};

}  // namespace Engine
