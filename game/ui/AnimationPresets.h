#pragma once
// The four preset kinds: move by an offset, scale to a factor, tilt about the screen axis and back, and
// several presets played together.
#include <memory>
#include <vector>

#include "engine/math/Math.h"
#include "game/ui/AnimationUIBase.h"

namespace Tovik {

/// Moves the image by moveFactor (world units, which are screen pixels on a canvas).
class MoveAnimationUI : public AnimationUIBase {
public:
    int loops = 2;
    Engine::LoopType loopType = Engine::LoopType::Yoyo;
    Engine::Ease ease = Engine::Ease::Linear;
    Engine::Vec3 moveFactor{0, 0, 0};

    static void Describe(Engine::TypeBuilder<MoveAnimationUI>& t);
    void Animate(Engine::UIImage* image, float duration, std::function<void()> onCompleteEvent) override;
};

/// Scales the image to scaleFactor on all axes.
class ScaleAnimationUI : public AnimationUIBase {
public:
    int loops = 2;
    Engine::LoopType loopType = Engine::LoopType::Yoyo;
    Engine::Ease ease = Engine::Ease::Linear;
    float scaleFactor = 1.2f;

    static void Describe(Engine::TypeBuilder<ScaleAnimationUI>& t);
    void Animate(Engine::UIImage* image, float duration, std::function<void()> onCompleteEvent) override;
};

/// Turns the image to `angle` degrees about the screen axis in half the duration; at the end the image
/// has no rotation, whatever it had before.
class TurnRotateAnimationUI : public AnimationUIBase {
public:
    int loops = 2;
    Engine::LoopType loopType = Engine::LoopType::Yoyo;
    Engine::Ease ease = Engine::Ease::Linear;
    float angle = -30;

    static void Describe(Engine::TypeBuilder<TurnRotateAnimationUI>& t);
    void Animate(Engine::UIImage* image, float duration, std::function<void()> onCompleteEvent) override;
};

/// Plays every listed preset at once; it never calls its own completion.
class AnimationsCombinedUI : public AnimationUIBase {
public:
    std::vector<std::shared_ptr<AnimationUIBase>> animations;

    static void Describe(Engine::TypeBuilder<AnimationsCombinedUI>& t);
    void Animate(Engine::UIImage* image, float duration, std::function<void()> onCompleteEvent) override;
};

}  // namespace Tovik
