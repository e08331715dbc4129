/*
 * Forwards static tween calls to the current TweenService, packing values into a Vec4 so that
 * floats, vectors, colours and rotations can share one format. Transform calls go through
 * Property, getter and setter pairs are wrapped for the service's Custom, and the counters give
 * explicit ends to Values. No state is kept here, so the service is looked up on every call.
 * Without one, creating a tween logs an error and returns a default handle, while killing and
 * querying quietly fall back.
 */
#include "engine/tween/Tweens.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/detail/RotationValue.h"

namespace Engine {
namespace {
using detail::FromQuat;

// Per-axis calls put their value in x and pass the axis index, so Axis::Z arrives as 2; the others
// leave `axis` at 0.
TweenHandle Property(SceneObject* o, TweenProperty p, const Vec4& to, float duration, int axis = 0) {
    TweenService* s = Tweens::Service();
    return s ? s->Transform(o, p, to, duration, axis) : TweenHandle();
}
}  // namespace

TweenService* Tweens::Service() {
    TweenService* s = TweenService::Current();
    if (!s) Log::Error("Tweens: no tween service is running (tweens need a runtime)");
    return s;
}

TweenHandle Tweens::MoveTo(SceneObject* o, const Vec3& p, float d) {
    return Property(o, TweenProperty::Position, Vec4(p, 0), d);
}
TweenHandle Tweens::LocalMoveTo(SceneObject* o, const Vec3& p, float d) {
    return Property(o, TweenProperty::LocalPosition, Vec4(p, 0), d);
}
TweenHandle Tweens::MoveAxisTo(SceneObject* o, Axis a, float v, float d) {
    return Property(o, TweenProperty::PositionAxis, Vec4(v, 0, 0, 0), d, static_cast<int>(a));
}
TweenHandle Tweens::LocalMoveAxisTo(SceneObject* o, Axis a, float v, float d) {
    return Property(o, TweenProperty::LocalPositionAxis, Vec4(v, 0, 0, 0), d, static_cast<int>(a));
}
TweenHandle Tweens::ScaleTo(SceneObject* o, const Vec3& s, float d) {
    return Property(o, TweenProperty::LocalScale, Vec4(s, 0), d);
}
TweenHandle Tweens::ScaleTo(SceneObject* o, float s, float d) {
    return ScaleTo(o, Vec3(s), d);
}
TweenHandle Tweens::ScaleAxisTo(SceneObject* o, Axis a, float v, float d) {
    return Property(o, TweenProperty::LocalScaleAxis, Vec4(v, 0, 0, 0), d, static_cast<int>(a));
}
// FromQuat stores x, y, z, w while the Quat constructor takes w first, so the value must be
// unpacked with AsQuat.
TweenHandle Tweens::RotateTo(SceneObject* o, const Quat& q, float d) {
    return Property(o, TweenProperty::Rotation, FromQuat(q), d);
}
// The angles become an orientation before the tween is made, so turns are not counted: 360 degrees
// about one axis is the same target as 0.
TweenHandle Tweens::RotateToEuler(SceneObject* o, const Vec3& e, float d) {
    return RotateTo(o, EulerDegrees(e), d);
}
TweenHandle Tweens::LocalRotateTo(SceneObject* o, const Quat& q, float d) {
    return Property(o, TweenProperty::LocalRotation, FromQuat(q), d);
}
TweenHandle Tweens::LocalRotateToEuler(SceneObject* o, const Vec3& e, float d) {
    return LocalRotateTo(o, EulerDegrees(e), d);
}

// The leading number is how many Vec4 components are in use: 1 here, up to 4 for colours. The
// callbacks are moved into the wrappers and run later, so whatever they capture by reference must
// live as long as the tween can call them.
TweenHandle Tweens::FloatTo(std::function<float()> get, std::function<void(float)> set, float to, float d,
                            TweenTarget t) {
    TweenService* s = Service();
    if (!s) return {};
    return s->Custom(
        1, [get = std::move(get)] { return Vec4(get(), 0, 0, 0); },
        [set = std::move(set)](const Vec4& v) { set(v.x); }, Vec4(to, 0, 0, 0), d, std::move(t));
}

TweenHandle Tweens::Vec2To(std::function<Vec2()> get, std::function<void(const Vec2&)> set, const Vec2& to,
                           float d, TweenTarget t) {
    TweenService* s = Service();
    if (!s) return {};
    return s->Custom(
        2, [get = std::move(get)] { return Vec4(get(), 0, 0); },
        [set = std::move(set)](const Vec4& v) { set(Vec2(v)); }, Vec4(to, 0, 0), d, std::move(t));
}

TweenHandle Tweens::Vec3To(std::function<Vec3()> get, std::function<void(const Vec3&)> set, const Vec3& to,
                           float d, TweenTarget t) {
    TweenService* s = Service();
    if (!s) return {};
    return s->Custom(
        3, [get = std::move(get)] { return Vec4(get(), 0); },
        [set = std::move(set)](const Vec4& v) { set(Vec3(v)); }, Vec4(to, 0), d, std::move(t));
}

TweenHandle Tweens::ColorTo(std::function<ColorRGBA()> get, std::function<void(const ColorRGBA&)> set,
                            const ColorRGBA& to, float d, TweenTarget t) {
    TweenService* s = Service();
    if (!s) return {};
    return s->Custom(
        4, [get = std::move(get)] { return get().ToVec4(); },
        [set = std::move(set)](const Vec4& v) { set(ColorRGBA(v.x, v.y, v.z, v.w)); }, to.ToVec4(), d,
        std::move(t));
}

// `context` is passed on as a bare pointer, so it must stay valid while the setter can still be
// called.
TweenHandle Tweens::Float(FloatSetter setter, void* context, float from, float to, float d, TweenTarget t) {
    TweenService* s = Service();
    return s ? s->Float(setter, context, from, to, d, std::move(t)) : TweenHandle();
}

TweenHandle Tweens::Value(float from, float to, float d, std::function<void(float)> onValue, TweenTarget t) {
    TweenService* s = Service();
    if (!s) return {};
    return s->Values(
        1, Vec4(from, 0, 0, 0), Vec4(to, 0, 0, 0), d, [f = std::move(onValue)](const Vec4& v) { f(v.x); },
        std::move(t));
}

// The ends travel as floats, which hold every integer only up to 16777216 in magnitude. Each value
// is rounded, halves away from zero: 3.4 gives 3, 2.5 gives 3 and -2.5 gives -3. Nearby values can
// therefore hand over the same integer more than once.
TweenHandle Tweens::IntValue(int from, int to, float d, std::function<void(int)> onValue, TweenTarget t) {
    TweenService* s = Service();
    if (!s) return {};
    return s->Values(
        1, Vec4(static_cast<float>(from), 0, 0, 0), Vec4(static_cast<float>(to), 0, 0, 0), d,
        [f = std::move(onValue)](const Vec4& v) { f(static_cast<int>(std::lround(v.x))); }, std::move(t));
}

// Asks Current() rather than Service(), so a call with no service running returns 0 without
// logging an error.
int Tweens::Kill(const void* target, bool complete) {
    TweenService* s = TweenService::Current();
    return s ? s->Kill(target, complete) : 0;
}

void Tweens::KillAll(bool complete) {
    if (TweenService* s = TweenService::Current()) s->KillAll(complete);
}

bool Tweens::IsTweening(const void* target) {
    TweenService* s = TweenService::Current();
    return s && s->IsTweening(target);
}

Ease Tweens::DefaultEase() {
    TweenService* s = TweenService::Current();
    // Matches no stored setting: OutQuad is only the answer while no service runs.
    return s ? s->DefaultEase() : Ease::OutQuad;
}

// Without a service the error is logged and the ease is dropped, not kept for a later service.
void Tweens::SetDefaultEase(Ease ease) {
    if (TweenService* s = Service()) s->SetDefaultEase(ease);
}

}  // namespace Engine
