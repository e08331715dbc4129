/*
 * Describes effects and sequences to the type registry field by field, and computes how long a
 * sequence lasts.
 */
#include "engine/platform/FeedbackSequence.h"

#include <algorithm>

#include "engine/core/TypeRegistry.h"

namespace Engine {

// The quoted names are the keys used in stored records, so they must stay the same even if a
// member is renamed.
void FeedbackEffect::Describe(TypeBuilder<FeedbackEffect>& t) {
    t.Field("kind", &FeedbackEffect::kind);
    t.Field("delay", &FeedbackEffect::delay);
    t.Field("duration", &FeedbackEffect::duration);
    t.Field("amplitude", &FeedbackEffect::amplitude);
    t.Field("frequency", &FeedbackEffect::frequency);
    t.Field("direction", &FeedbackEffect::direction);
    t.Field("color", &FeedbackEffect::color);
    t.Field("target", &FeedbackEffect::target);
    t.Field("haptic", &FeedbackEffect::haptic);
}

void FeedbackSequence::Describe(TypeBuilder<FeedbackSequence>& t) {
    t.Field("effects", &FeedbackSequence::effects);
    t.Field("unscaledTime", &FeedbackSequence::unscaledTime);
}

float FeedbackSequence::Length() const {
    float end = 0;
    // Effects overlap instead of following each other: one ending at 0.1 + 0.2 and another at 0 +
    // 0.5 give 0.5, not 0.8. An empty sequence has length 0.
    for (const FeedbackEffect& e : effects) end = std::max(end, e.delay + e.duration);
    return end;
}

ZELBO_TYPE(FeedbackSequence, "FeedbackSequence");

}  // namespace Engine
