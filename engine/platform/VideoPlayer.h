#pragma once
// Plays a video clip of a given length: playing state, current time and an end-reached notice. The
// renderer draws the clip at Time(); headless runs advance it all the same.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/SceneComponent.h"

namespace Engine {

/// A clip player driven by real (unscaled) time.
class VideoPlayer : public SceneComponent {
public:
    using EndReachedHandler = std::function<void(VideoPlayer&)>;

    std::string clip;         // resource path of the clip
    float length = 3.0f;      // seconds
    bool playOnAwake = false;

    void Play();
    void Stop();
    bool IsPlaying() const { return playing_; }
    /// Seconds played.
    double Time() const { return time_; }

    /// Adds a handler of the end-reached notice; returns a handle for RemoveEndReached.
    int AddEndReached(EndReachedHandler handler);
    void RemoveEndReached(int handle);

    void Awake() override;
    void Update() override;
    static void Describe(TypeBuilder<VideoPlayer>& t);

private:
    bool playing_ = false;
    double time_ = 0.0;
    int nextHandle_ = 1;
    std::vector<std::pair<int, EndReachedHandler>> endReached_;
};

}  // namespace Engine
