/*
 * Builds tweens on a UI image's object from the values stored in a preset, with the duration
 * chosen by the caller. Animate keeps nothing in the preset, so one shared preset can drive
 * several images at once. The registrations at the end tie each class to the type name that preset
 * files use.
 */
#include "game/ui/AnimationPresets.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/UIImage.h"

namespace Tovik {
namespace {
// Wraps the callback so that an empty one is skipped; calling an empty std::function would throw.
std::function<void()> Completion(std::function<void()> onComplete) {
    return [onComplete = std::move(onComplete)] {
        if (onComplete) onComplete();
    };
}
}  // namespace

void MoveAnimationUI::Describe(Engine::TypeBuilder<MoveAnimationUI>& t) {
    t.Field("loops", &MoveAnimationUI::loops);
    t.Field("loopType", &MoveAnimationUI::loopType);
    t.Field("ease", &MoveAnimationUI::ease);
    t.Field("moveFactor", &MoveAnimationUI::moveFactor);
}

void MoveAnimationUI::Animate(Engine::UIImage* image, float duration, std::function<void()> onCompleteEvent) {
    // With no image nothing plays and the completion is not called.
    if (!image) return;
    Engine::SceneObject* o = image->Object();
    // The target is relative to where the object stands now: from (100, 200, 0) with a moveFactor
    // of (0, 50, 0) it heads for (100, 250, 0). A call made in mid-move measures from that point
    // instead.
    Engine::Tweens::MoveTo(o, o->Position() + moveFactor, duration)
        .SetLoops(loops, loopType)
        .SetEase(ease)
        .OnComplete(Completion(std::move(onCompleteEvent)));
}

void ScaleAnimationUI::Describe(Engine::TypeBuilder<ScaleAnimationUI>& t) {
    t.Field("loops", &ScaleAnimationUI::loops);
    t.Field("loopType", &ScaleAnimationUI::loopType);
    t.Field("ease", &ScaleAnimationUI::ease);
    t.Field("scaleFactor", &ScaleAnimationUI::scaleFactor);
}

void ScaleAnimationUI::Animate(Engine::UIImage* image, float duration,
                               std::function<void()> onCompleteEvent) {
    if (!image) return;
    // scaleFactor is the target itself, not a multiplier: with 1.2 an image at scale 2 shrinks.
    Engine::Tweens::ScaleTo(image->Object(), scaleFactor, duration)
        .SetLoops(loops, loopType)
        .SetEase(ease)
        .OnComplete(Completion(std::move(onCompleteEvent)));
}

void TurnRotateAnimationUI::Describe(Engine::TypeBuilder<TurnRotateAnimationUI>& t) {
    t.Field("loops", &TurnRotateAnimationUI::loops);
    t.Field("loopType", &TurnRotateAnimationUI::loopType);
    t.Field("ease", &TurnRotateAnimationUI::ease);
    t.Field("angle", &TurnRotateAnimationUI::angle);
}

void TurnRotateAnimationUI::Animate(Engine::UIImage* image, float duration,
                                    std::function<void()> onCompleteEvent) {
    if (!image) return;
    Engine::SceneObject* o = image->Object();
    Engine::Ref<Engine::SceneObject> target(o);
    // A duration of 0.4 gives the tween 0.2, which leaves the other half for the way back in the
    // default two Yoyo loops.
    Engine::Tweens::RotateToEuler(o, Engine::Vec3(0, 0, angle), duration * 0.5f)
        .SetLoops(loops, loopType)
        .SetEase(ease)
        .OnComplete([target, onComplete = std::move(onCompleteEvent)] {
            // The object may be gone by the time the tween ends, so it is checked first; the
            // caller's callback runs either way.
            if (target) target->SetRotation(Engine::Quat(1, 0, 0, 0));
            if (onComplete) onComplete();
        });
}

void AnimationsCombinedUI::Describe(Engine::TypeBuilder<AnimationsCombinedUI>& t) {
    t.Field("animations", &AnimationsCombinedUI::animations);
}

void AnimationsCombinedUI::Animate(Engine::UIImage* image, float duration, std::function<void()>) {
    // Empty entries are skipped, and the others all get the full duration, so they run side by
    // side and not in turn.
    for (const auto& preset : animations)
        if (preset) preset->Animate(image, duration, nullptr);
}

// These run during static initialisation; the names must equal the "type" text in the preset
// files.
TOVIK_ANIMATION_PRESET(MoveAnimationUI, "Tovik.MoveAnimationUI");
TOVIK_ANIMATION_PRESET(ScaleAnimationUI, "Tovik.ScaleAnimationUI");
TOVIK_ANIMATION_PRESET(TurnRotateAnimationUI, "Tovik.TurnRotateAnimationUI");
TOVIK_ANIMATION_PRESET(AnimationsCombinedUI, "Tovik.AnimationsCombinedUI");

}  // namespace Tovik
