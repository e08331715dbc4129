/*
 * Registers the attachment's group, target and type as named fields; the binding data that the
 * solver uses is not described.
 */
#include "engine/physics/ParticleAttachment.h"

#include "engine/core/SceneObject.h"

namespace Engine {

void ParticleAttachment::Describe(TypeBuilder<ParticleAttachment>& t) {
    t.Field("particleGroup", &ParticleAttachment::particleGroup);
    t.Field("target", &ParticleAttachment::target);
    t.Field("attachmentType", &ParticleAttachment::attachmentType);
}
ZELBO_COMPONENT(ParticleAttachment, "ParticleAttachment");

}  // namespace Engine
