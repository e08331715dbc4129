/*
 * Turns WAV files into mono float clips and shares them by path. Load resolves a resource path to
 * a file and has LoadFile decode it on the first request; later requests for that file get the
 * same clip. LoadFile lets SDL read the file, runs the bytes through an SDL stream and copies the
 * result into the clip.
 */
#include "engine/audio/AudioClip.h"

#include <SDL.h>

#include <unordered_map>

#include "engine/scene/Resources.h"

namespace Engine {

std::shared_ptr<const AudioClip> AudioClip::LoadFile(const std::filesystem::path& file) {
    const std::string name = Resources::DisplayName(file);
    SDL_AudioSpec spec{};
    Uint8* data = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(file.string().c_str(), &spec, &data, &length))
        throw LoadError(name + ": not a readable sound file (" + SDL_GetError() + ")");
    // SDL's stream converts whatever layout the file has to mono float at the file's rate.
    SDL_AudioStream* stream =
        SDL_NewAudioStream(spec.format, spec.channels, spec.freq, AUDIO_F32SYS, 1, spec.freq);
    if (!stream) {
        SDL_FreeWAV(data);
        throw LoadError(name + ": cannot convert the sound (" + SDL_GetError() + ")");
    }
    // The flush tells the stream that no more input comes; without it the tail could be held back.
    const bool put =
        SDL_AudioStreamPut(stream, data, static_cast<int>(length)) == 0 && SDL_AudioStreamFlush(stream) == 0;
    SDL_FreeWAV(data);
    auto clip = std::make_shared<AudioClip>();
    clip->rate = spec.freq;
    if (put) {
        // SDL counts bytes here: 88200 available bytes make 22050 samples.
        clip->samples.resize(static_cast<size_t>(SDL_AudioStreamAvailable(stream)) / sizeof(float));
        SDL_AudioStreamGet(stream, clip->samples.data(),
                           static_cast<int>(clip->samples.size() * sizeof(float)));
    }
    SDL_FreeAudioStream(stream);
    // Thrown only now, after the stream is freed, so a failed conversion leaks nothing.
    if (!put) throw LoadError(name + ": cannot convert the sound");
    return clip;
}

std::shared_ptr<const AudioClip> AudioClip::Load(const std::string& path) {
    // Keyed by the file's text: comparing paths goes piece by piece, and this runs at every play.
    static std::unordered_map<std::string, std::shared_ptr<const AudioClip>> cache;
    const std::filesystem::path file = Resources::FileOf(path, ".wav");
    // A new entry starts null and stays null if LoadFile throws, so the next call tries the file
    // again.
    auto& entry = cache[file.native()];
    if (!entry) entry = LoadFile(file);
    return entry;
}

}  // namespace Engine
