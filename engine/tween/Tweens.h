#pragma once
// The gameplay face of the tweening service: one call per kind of tween, on the runtime's current
// service. Each returns a handle to chain settings on. Transform tweens take their start value when
// they start (after their delay); the object is a weak target, so its tweens stop when it is destroyed.
#include <functional>

#include "engine/math/Math.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenService.h"

namespace Engine {

class SceneObject;

enum class Axis : int { X = 0, Y = 1, Z = 2 };

class Tweens {
public:
    // Transforms.
    static TweenHandle MoveTo(SceneObject* object, const Vec3& position, float duration);
    static TweenHandle LocalMoveTo(SceneObject* object, const Vec3& localPosition, float duration);
    static TweenHandle MoveAxisTo(SceneObject* object, Axis axis, float value, float duration);
    static TweenHandle LocalMoveAxisTo(SceneObject* object, Axis axis, float value, float duration);
    static TweenHandle ScaleTo(SceneObject* object, const Vec3& localScale, float duration);
    static TweenHandle ScaleTo(SceneObject* object, float uniformScale, float duration);
    static TweenHandle ScaleAxisTo(SceneObject* object, Axis axis, float value, float duration);
    /// World rotation, by the shortest path.
    static TweenHandle RotateTo(SceneObject* object, const Quat& rotation, float duration);
    static TweenHandle RotateToEuler(SceneObject* object, const Vec3& degrees, float duration);
    static TweenHandle LocalRotateTo(SceneObject* object, const Quat& localRotation, float duration);
    static TweenHandle LocalRotateToEuler(SceneObject* object, const Vec3& degrees, float duration);

    // Any property through a getter (read when the tween starts) and a setter: material colours, image
    // fill amounts, opacity groups. `target` is what `Kill` finds them by and whose end stops them.
    static TweenHandle FloatTo(std::function<float()> get, std::function<void(float)> set, float to,
                               float duration, TweenTarget target = {});
    static TweenHandle Vec2To(std::function<Vec2()> get, std::function<void(const Vec2&)> set, const Vec2& to,
                              float duration, TweenTarget target = {});
    static TweenHandle Vec3To(std::function<Vec3()> get, std::function<void(const Vec3&)> set, const Vec3& to,
                              float duration, TweenTarget target = {});
    static TweenHandle ColorTo(std::function<ColorRGBA()> get, std::function<void(const ColorRGBA&)> set,
                               const ColorRGBA& to, float duration, TweenTarget target = {});
    /// The common float case without a closure: `setter(context, value)` from `from` to `to`.
    static TweenHandle Float(FloatSetter setter, void* context, float from, float to, float duration,
                             TweenTarget target = {});

    // Counters: values from `from` to `to` handed to `onValue` (integers rounded to the nearest).
    static TweenHandle Value(float from, float to, float duration, std::function<void(float)> onValue,
                             TweenTarget target = {});
    static TweenHandle IntValue(int from, int to, float duration, std::function<void(int)> onValue,
                                TweenTarget target = {});

    /// Stops every tween of `target` (an object, a component or a key), optionally completing them.
    static int Kill(const void* target, bool complete = false);
    static void KillAll(bool complete = false);
    static bool IsTweening(const void* target);
    static Ease DefaultEase();
    static void SetDefaultEase(Ease ease);

    /// The runtime's service; logs an error and returns nullptr outside a runtime.
    static TweenService* Service();
};

}  // namespace Engine
