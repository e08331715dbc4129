/*
 * Advances a clock by unscaled frame time while playing. On reaching length it holds the clock
 * there, stops and calls the end handlers.
 */
#include "engine/platform/VideoPlayer.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace Engine {

void VideoPlayer::Describe(TypeBuilder<VideoPlayer>& t) {
    t.Field("clip", &VideoPlayer::clip);
    t.Field("length", &VideoPlayer::length);
    t.Field("playOnAwake", &VideoPlayer::playOnAwake);
    t.Method("Play", &VideoPlayer::Play);
    t.Method("Stop", &VideoPlayer::Stop);
}

void VideoPlayer::Awake() {
    if (playOnAwake) Play();
}

void VideoPlayer::Play() {
    // Only a clip that ran to its end is rewound; Play during playback changes nothing.
    if (!playing_ && time_ >= length) time_ = 0.0;
    playing_ = true;
}

void VideoPlayer::Stop() {
    playing_ = false;
    time_ = 0.0;
}

int VideoPlayer::AddEndReached(EndReachedHandler handler) {
    endReached_.emplace_back(nextHandle_, std::move(handler));
    return nextHandle_++;
}

void VideoPlayer::RemoveEndReached(int handle) {
    endReached_.erase(std::remove_if(endReached_.begin(), endReached_.end(),
                                     [&](const auto& h) { return h.first == handle; }),
                      endReached_.end());
}

void VideoPlayer::Update() {
    if (!playing_) return;
    time_ += Time::UnscaledDeltaTime();
    if (time_ < length) return;
    time_ = length;
    playing_ = false;
    // Handlers may add or remove handlers, so a copy is walked; one removed during the round is
    // still called. As playing_ is already false, a handler can call Play to loop the clip.
    const auto handlers = endReached_;
    for (const auto& [handle, h] : handlers) h(*this);
}

}  // namespace Engine

ZELBO_COMPONENT(Engine::VideoPlayer, "VideoPlayer");
