#pragma once
// What a sound name plays: one of its clips, at its volume, varied a little on every play so that
// repeats do not sound the same. Stored as a record, assets/Audio/NAME.json:
// {"type": "Sound", "clips": ["Audio/Kill1", "Audio/Kill2"], "volume": 0.8, "pitchVariation": 0.05}.
#include <string>
#include <vector>

#include "engine/core/TypeInfo.h"

namespace Engine {

struct SoundCue {
    std::vector<std::string>
        clips;                  ///< Clip paths (assets/PATH.wav); a play picks one, never the last one twice.
    float volume = 1;           ///< 0..1.
    float volumeVariation = 0;  ///< A play's volume is volume × (1 - a random 0..volumeVariation).
    float pitchVariation = 0;   ///< A play's pitch is 1 ± a random 0..pitchVariation.
    static void Describe(TypeBuilder<SoundCue>& t);
};

}  // namespace Engine
