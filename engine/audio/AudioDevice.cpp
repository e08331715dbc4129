#include "engine/audio/AudioDevice.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Engine {
namespace {
// How far ahead of the speaker the queue is kept: three frames and at least 100 ms, so that a slow frame
// does not run it dry (a gap clicks), within bounds that keep a sound close to its event.
constexpr double kLeastAhead = 0.1;
constexpr double kMostAhead = 0.25;
constexpr double kFramesAhead = 3;
}  // namespace

int SilentAudioDevice::Wanted(double realSeconds) {
    owed_ += std::max(0.0, realSeconds) * rate_;
    const double whole = std::floor(owed_);
    owed_ -= whole;
    return static_cast<int>(whole);
}

SdlAudioDevice::SdlAudioDevice(int rate) : rate_(rate) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        throw std::runtime_error(std::string("no audio: ") + SDL_GetError());
    SDL_AudioSpec want{};
    want.freq = rate;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = 512;
    // No callback: the main thread queues the samples. SDL converts to whatever the card takes.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (device_ == 0) {
        const std::string reason = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        throw std::runtime_error("no audio output: " + reason);
    }
    SDL_PauseAudioDevice(device_, 0);
}

SdlAudioDevice::~SdlAudioDevice() {
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int SdlAudioDevice::Wanted(double realSeconds) {
    const double ahead = std::clamp(kFramesAhead * realSeconds, kLeastAhead, kMostAhead);
    const int queued = static_cast<int>(SDL_GetQueuedAudioSize(device_) / sizeof(float));
    return std::max(0, static_cast<int>(ahead * rate_) - queued);
}

void SdlAudioDevice::Submit(const float* samples, int count) {
    if (count > 0) SDL_QueueAudio(device_, samples, static_cast<Uint32>(count * sizeof(float)));
}

void SdlAudioDevice::SetPaused(bool paused) {
    SDL_PauseAudioDevice(device_, paused ? 1 : 0);
}

std::string SdlAudioDevice::Driver() const {
    const char* name = SDL_GetCurrentAudioDriver();
    return name ? name : "";
}

}  // namespace Engine
