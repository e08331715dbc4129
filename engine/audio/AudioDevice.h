#pragma once
// Where the mixed samples go. The service asks the device each frame how many samples it wants and
// hands them over on the main thread, so nothing of ours runs on the audio thread.
#include <memory>
#include <string>

namespace Engine {

class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    /// Samples to mix now, after a frame of `realSeconds`.
    virtual int Wanted(double realSeconds) = 0;
    virtual void Submit(const float* samples, int count) = 0;
    /// Holds the output (the application is paused) or lets it go on.
    virtual void SetPaused(bool paused) = 0;
    /// False when the samples go nowhere: the mixer then only moves its sounds on.
    virtual bool Heard() const { return true; }
};

/// Takes every sample and plays nothing, at the pace of the frames: headless runs and windows without
/// a sound card sound nothing, but their sounds start and end exactly as in a heard run.
class SilentAudioDevice final : public AudioDevice {
public:
    explicit SilentAudioDevice(int rate) : rate_(rate) {}
    int Wanted(double realSeconds) override;
    void Submit(const float*, int) override {}
    void SetPaused(bool) override {}
    bool Heard() const override { return false; }

private:
    int rate_;
    double owed_ = 0;  // fraction of a sample carried to the next frame
};

/// The sound card through SDL's audio queue, kept three frames (at least 100 ms) ahead of what is heard.
class SdlAudioDevice final : public AudioDevice {
public:
    /// Opens the default output (SDL's audio subsystem is started if needed). Throws std::runtime_error
    /// with SDL's reason when there is no usable output.
    explicit SdlAudioDevice(int rate);
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    int Wanted(double realSeconds) override;
    void Submit(const float* samples, int count) override;
    void SetPaused(bool paused) override;
    /// The name of SDL's audio driver in use.
    std::string Driver() const;

private:
    unsigned device_ = 0;
    int rate_;
};

}  // namespace Engine
