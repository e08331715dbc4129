#pragma once
// A light handle to one running tween: settings are chained on it right after creation
// (`Tweens::LocalScaleTo(pad, {1, 0.2f, 1}, 0.2f).SetEase(Ease::InBounce).OnComplete(...)`).
// A handle of a finished or killed tween does nothing.
#include <cstdint>
#include <functional>

#include "engine/tween/Ease.h"

namespace Engine {

class TweenService;

class TweenHandle {
public:
    TweenHandle() = default;
    TweenHandle(TweenService* service, uint32_t index, uint32_t generation)
        : service_(service), index_(index), generation_(generation) {}

    TweenHandle& SetEase(Ease ease);
    /// Seconds before the tween starts; its start value is taken when the delay is over.
    TweenHandle& SetDelay(float seconds);
    /// `count` loops (-1: without end) played as `type`.
    TweenHandle& SetLoops(int count, LoopType type = LoopType::Restart);
    /// Runs on real time, not slowed by the time scale.
    TweenHandle& SetUnscaled(bool unscaled = true);
    /// The end value is taken as an offset from the start value.
    TweenHandle& SetRelative(bool relative = true);
    /// Called once when the tween has played all its loops (not when it is killed without completing).
    TweenHandle& OnComplete(std::function<void()> callback);
    /// Called after every step that changed the value.
    TweenHandle& OnUpdate(std::function<void()> callback);

    /// True while the tween exists (waiting for its delay or playing).
    bool IsActive() const;
    /// Stops the tween; with `complete` it first jumps to its end value and calls its completion.
    void Kill(bool complete = false);
    /// Seconds played in the current loop.
    float Elapsed() const;

private:
    TweenService* service_ = nullptr;
    uint32_t index_ = 0;
    uint32_t generation_ = 0;
};

}  // namespace Engine
