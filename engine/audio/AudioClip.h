#pragma once
// A decoded sound file: mono float samples at the file's own rate, ready for the mixer.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

struct AudioClip {
    std::vector<float> samples;  ///< Mono, -1..1.
    int rate = 22050;            ///< Samples per second.

    double Seconds() const { return rate > 0 ? static_cast<double>(samples.size()) / rate : 0.0; }

    /// Decodes a WAV file of any PCM or float layout SDL reads, mixed down to mono. Throws LoadError
    /// naming the file when it is missing or not a sound SDL can read.
    static std::shared_ptr<const AudioClip> LoadFile(const std::filesystem::path& file);
    /// The clip of a resource path ("Audio/Jump" is assets/Audio/Jump.wav), loaded once and shared.
    static std::shared_ptr<const AudioClip> Load(const std::string& path);
};

}  // namespace Engine
