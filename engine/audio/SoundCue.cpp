/*
 * Ties the keys of a sound record to the members that hold them, under the type name "Sound".
 */
#include "engine/audio/SoundCue.h"

#include "engine/core/TypeRegistry.h"

namespace Engine {

void SoundCue::Describe(TypeBuilder<SoundCue>& t) {
    t.Field("clips", &SoundCue::clips);
    t.Field("volume", &SoundCue::volume);
    t.Field("volumeVariation", &SoundCue::volumeVariation);
    t.Field("pitchVariation", &SoundCue::pitchVariation);
}

ZELBO_TYPE(SoundCue, "Sound");

}  // namespace Engine
