/*
 * Keeps tweens in a pool of reusable slots and moves them forward once per Advance. A factory
 * method fills a slot through Create and returns a handle; Advance then waits out the delay, calls
 * Begin to fix the start and end values, writes eased values through Apply, and ends with Release.
 * The slots, callbacks and life tokens sit in three parallel vectors sharing one index, so they
 * must grow together. Callbacks can create or kill tweens while a step is running, which is why
 * slots are looked up again by index and completions run after their slot is freed.
 */
#include "engine/tween/TweenService.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/detail/RotationValue.h"

namespace Engine {
namespace {
TweenService* g_current = nullptr;

using detail::AsQuat;
using detail::FromQuat;
/// Exactly the end value at the end (no rounding left on a finished tween).
template <class V>
V Mix(const V& a, const V& b, float p) {
    return p == 1.0f ? b : a + (b - a) * p;
}
}  // namespace

TweenService::TweenService() = default;
TweenService::~TweenService() {
    // Clears the global pointer only if it still refers to this service, so destroying one service
    // does not unset another that has become current.
    if (g_current == this) g_current = nullptr;
}

TweenService* TweenService::Current() {
    return g_current;
}
void TweenService::SetCurrent(TweenService* service) {
    g_current = service;
}

// A slot index is reused, so the generation must match as well. Release raises the generation,
// which makes handles to the slot's earlier tweens find nothing.
TweenService::Slot* TweenService::Find(uint32_t index, uint32_t generation) {
    if (index >= slots_.size()) return nullptr;
    Slot& s = slots_[index];
    return (s.alive && s.generation == generation) ? &s : nullptr;
}

const TweenService::Slot* TweenService::Find(uint32_t index, uint32_t generation) const {
    return const_cast<TweenService*>(this)->Find(index, generation);
}

TweenHandle TweenService::Create(Kind kind, float duration, const TweenTarget& target, uint32_t& index) {
    // The slot freed last is taken first; the pool grows only when no freed slot is left, and it
    // never shrinks.
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<uint32_t>(slots_.size());
        slots_.emplace_back();
        extras_.emplace_back();
        lives_.emplace_back();
    }
    Slot& s = slots_[index];
    // The generation must survive the reset of the slot, or an old handle could match the new
    // tween.
    const uint32_t generation = s.generation;
    s = Slot{};
    s.generation = generation;
    // Advance raises pass_ before its loop, so a tween created during a step carries that step's
    // number and is passed over until the next one. One created between two steps carries the
    // older number and moves in the next step.
    s.bornPass = pass_;
    s.alive = true;
    s.kind = kind;
    s.ease = defaultEase_;
    // A negative duration becomes 0, and such a tween ends on its first step without a division by
    // the duration.
    s.duration = duration > 0 ? duration : 0;
    s.key = target.key;
    // The shared pointer in lives_ keeps the token readable after the target is destroyed; the
    // slot holds only a plain pointer to it for the check in TargetGone.
    if (target.life) {
        lives_[index] = target.life;
        s.life = target.life.get();
        s.flags |= kHasLife;
    }
    ++active_;
    return TweenHandle(this, index, generation);
}

TweenHandle TweenService::Float(FloatSetter setter, void* context, float from, float to, float duration,
                                TweenTarget target) {
    uint32_t i = 0;
    // Without an explicit target the context serves as the key, so Kill(context) finds the tween.
    if (!target.key) target.key = context;
    TweenHandle h = Create(Kind::FloatSetter, duration, target, i);
    Slot& s = slots_[i];
    s.setter = setter;
    s.context = context;
    s.from = Vec4(from, 0, 0, 0);
    s.to = Vec4(to, 0, 0, 0);
    return h;
}

TweenHandle TweenService::Transform(SceneObject* object, TweenProperty property, const Vec4& to,
                                    float duration, int axis) {
    if (!object) return {};
    uint32_t i = 0;
    TweenHandle h = Create(Kind::Property, duration, TweenTarget(object), i);
    Slot& s = slots_[i];
    s.property = property;
    s.context = object;
    // The axis indexes a three-component vector later, so it is forced into 0..2.
    s.axis = static_cast<uint8_t>(axis < 0 ? 0 : (axis > 2 ? 2 : axis));
    // Only the end value is stored here; the start value is read from the object in Begin, after
    // any delay.
    s.to = to;
    return h;
}

TweenHandle TweenService::Custom(int dimensions, std::function<Vec4()> get,
                                 std::function<void(const Vec4&)> set, const Vec4& to, float duration,
                                 TweenTarget target) {
    uint32_t i = 0;
    TweenHandle h = Create(Kind::Custom, duration, target, i);
    slots_[i].dimensions = static_cast<uint8_t>(dimensions);
    slots_[i].to = to;
    extras_[i].get = std::move(get);
    extras_[i].set = std::move(set);
    return h;
}

TweenHandle TweenService::Values(int dimensions, const Vec4& from, const Vec4& to, float duration,
                                 std::function<void(const Vec4&)> set, TweenTarget target) {
    uint32_t i = 0;
    TweenHandle h = Create(Kind::Values, duration, target, i);
    slots_[i].dimensions = static_cast<uint8_t>(dimensions);
    slots_[i].from = from;
    slots_[i].to = to;
    extras_[i].set = std::move(set);
    return h;
}

Vec4 TweenService::Read(const Slot& s) const {
    // The callback's index is worked out from the slot's address, so s must be an element of
    // slots_ and not a copy.
    if (s.kind == Kind::Custom)
        return extras_[&s - slots_.data()].get ? extras_[&s - slots_.data()].get() : s.from;
    if (s.kind != Kind::Property) return s.from;
    const auto* o = static_cast<const SceneObject*>(s.context);
    switch (s.property) {
        case TweenProperty::Position:
            return Vec4(o->Position(), 0);
        case TweenProperty::LocalPosition:
            return Vec4(o->LocalPosition(), 0);
        case TweenProperty::LocalScale:
            return Vec4(o->LocalScale(), 0);
        case TweenProperty::Rotation:
            return FromQuat(o->Rotation());
        case TweenProperty::LocalRotation:
            return FromQuat(o->LocalRotation());
        case TweenProperty::PositionAxis:
            return Vec4(o->Position()[s.axis], 0, 0, 0);
        case TweenProperty::LocalPositionAxis:
            return Vec4(o->LocalPosition()[s.axis], 0, 0, 0);
        case TweenProperty::LocalScaleAxis:
            return Vec4(o->LocalScale()[s.axis], 0, 0, 0);
    }
    return s.from;
}

// Runs once per tween, when its delay is over or when it is completed early. Property and Custom
// tweens read their start value now, while the other kinds keep the one given at creation. A
// relative end value is then made absolute: start 2 with offset 3 gives an end of 5.
void TweenService::Begin(uint32_t index) {
    Slot& s = slots_[index];
    s.flags |= kStarted;
    if (s.kind == Kind::Property || s.kind == Kind::Custom) s.from = Read(s);
    if (s.flags & kRelative) {
        const bool rotation = s.kind == Kind::Property && (s.property == TweenProperty::Rotation ||
                                                           s.property == TweenProperty::LocalRotation);
        // Rotations are combined by quaternion product rather than added; the start rotation
        // applies first and the offset on top of it.
        s.to = rotation ? FromQuat(AsQuat(s.to) * AsQuat(s.from)) : s.from + s.to;
    }
}

// Writes the value at eased progress p, where 0 is the start and 1 the end; back and elastic
// curves also pass values outside that range. It does no timing and leaves the slot unchanged.
void TweenService::Apply(uint32_t index, float p) {
    Slot& s = slots_[index];
    if (s.kind == Kind::FloatSetter) {
        s.setter(s.context, Mix(s.from.x, s.to.x, p));
        return;
    }
    if (s.kind != Kind::Property) {
        const Vec4 v = Mix(s.from, s.to, p);
        if (extras_[index].set) extras_[index].set(v);
        return;
    }
    auto* o = static_cast<SceneObject*>(s.context);
    const Vec3 v = Mix(Vec3(s.from), Vec3(s.to), p);
    const float x = Mix(s.from.x, s.to.x, p);
    switch (s.property) {
        case TweenProperty::Position:
            o->SetPosition(v);
            break;
        case TweenProperty::LocalPosition:
            o->SetLocalPosition(v);
            break;
        case TweenProperty::LocalScale:
            o->SetLocalScale(v);
            break;
        case TweenProperty::Rotation:
            // Slerp turns along the arc between the two rotations, and normalising keeps rounding
            // from building up in the stored quaternion.
            o->SetRotation(glm::normalize(glm::slerp(AsQuat(s.from), AsQuat(s.to), p)));
            break;
        case TweenProperty::LocalRotation:
            o->SetLocalRotation(glm::normalize(glm::slerp(AsQuat(s.from), AsQuat(s.to), p)));
            break;
        case TweenProperty::PositionAxis: {
            // The whole vector is read again at each step and only one component replaced, so the
            // other two axes can be moved by other tweens or code at the same time.
            Vec3 w = o->Position();
            w[s.axis] = x;
            o->SetPosition(w);
            break;
        }
        case TweenProperty::LocalPositionAxis: {
            Vec3 l = o->LocalPosition();
            l[s.axis] = x;
            o->SetLocalPosition(l);
            break;
        }
        case TweenProperty::LocalScaleAxis: {
            Vec3 l = o->LocalScale();
            l[s.axis] = x;
            o->SetLocalScale(l);
            break;
        }
    }
}

bool TweenService::FinishLoop(uint32_t index) {
    Slot& s = slots_[index];
    ++s.loopIndex;
    // Returns before the values are shifted, so from and to still describe the last loop when the
    // caller applies its end.
    if (s.loops >= 0 && s.loopIndex >= s.loops) return true;
    if (s.loopType == LoopType::Incremental) {
        // Moves the range on by its own length: 0 to 10 is followed by 10 to 20, then 20 to 30.
        const Vec4 change = s.to - s.from;
        s.from = s.to;
        s.to += change;
    }
    return false;
}

void TweenService::Release(uint32_t index) {
    Slot& s = slots_[index];
    // A second release of the same slot must do nothing, otherwise its index would enter free_
    // twice and two tweens would share it.
    if (!s.alive) return;
    s.alive = false;
    ++s.generation;
    // Dropping the callbacks frees whatever they captured. The flags limit this to slots that used
    // them, so plain float and property tweens skip the work.
    if (s.kind == Kind::Custom || s.kind == Kind::Values || (s.flags & (kHasUpdate | kHasComplete)))
        extras_[index] = Extras{};
    if (s.flags & kHasLife) lives_[index].reset();
    s.life = nullptr;
    free_.push_back(index);
    --active_;
}

// An exception derived from std::exception is logged and swallowed, so one failing callback does
// not keep the remaining tweens from advancing.
void TweenService::Call(std::function<void()>& callback, const char* what) {
    if (!callback) return;
    try {
        callback();
    } catch (const std::exception& e) {
        Log::Error(std::string("Tween ") + what + " callback failed: " + e.what());
    }
}

// Ends a tween at once on behalf of the kill calls. If its target is gone it is released without
// writing a value or calling the completion. The update callback is not called here.
void TweenService::CompleteNow(uint32_t index) {
    Slot& s = slots_[index];
    if (TargetGone(s)) {
        Release(index);
        return;
    }
    // A tween still in its delay has no start value and an unresolved relative end, so both are
    // settled before anything is written.
    if (!(s.flags & kStarted)) Begin(index);
    Slot& t = slots_[index];
    // A yoyo tween ends where its last loop ends. With 2 loops, last is 1, which is odd and plays
    // backward, so progress 0 puts the value back at the start. An endless tween uses the loop it
    // is in.
    int last = t.loops < 0 ? t.loopIndex : t.loops - 1;
    Apply(index, (t.loopType == LoopType::Yoyo && (last & 1)) ? 0.0f : 1.0f);
    // The completion is moved out and the slot released before the call, so the callback sees the
    // tween as inactive and may start a new one that reuses the slot.
    std::function<void()> done = std::move(extras_[index].onComplete);
    Release(index);
    Call(done, "completion");
}

void TweenService::Advance(float scaledDelta, float unscaledDelta) {
    ++pass_;
    // The count is fixed up front, so slots appended by callbacks wait for the next step.
    const uint32_t n = static_cast<uint32_t>(slots_.size());
    for (uint32_t i = 0; i < n; ++i) {
        Slot* s = &slots_[i];
        if (!s->alive || s->bornPass == pass_) continue;
        // Checked before anything touches the object, since the context pointer of a destroyed
        // target must not be used.
        if (TargetGone(*s)) {
            Release(i);
            continue;
        }
        float dt = (s->flags & kUnscaled) ? unscaledDelta : scaledDelta;
        if (s->delay > 0) {
            s->delay -= dt;
            if (s->delay > 0) continue;
            // Time beyond the delay goes into playing: 0.1 s left and a step of 0.25 s leave 0.15
            // s for the first loop.
            dt = -s->delay;
            s->delay = 0;
        }
        if (!(s->flags & kStarted)) {
            Begin(i);
            // Begin can run a getter that creates tweens and so moves the vector's storage; the
            // pointer is therefore taken again.
            s = &slots_[i];
        }
        s->elapsed += dt;
        // A duration of 0 always fails this test, which keeps the division below valid.
        if (s->elapsed < s->duration) {
            float p = s->elapsed / s->duration;
            // Loops with an odd index play backward by reversing the time before easing, so the
            // curve itself is retraced.
            if (s->loopType == LoopType::Yoyo && (s->loopIndex & 1)) p = 1 - p;
            const float e = EaseValue(s->ease, p);
            if (s->kind == Kind::FloatSetter)
                s->setter(s->context, s->from.x + (s->to.x - s->from.x) * e);
            else
                Apply(i, e);
            if (slots_[i].flags & kHasUpdate) Call(extras_[i].onUpdate, "update");
            continue;
        }
        // The current loop is over: move into the next loops with the time left, or complete.
        bool completed = false;
        // One long step can cross several loops. With a duration of 1, 4 loops and 2.3 s elapsed,
        // two passes take off 1 s each, and the third loop shows progress 0.3.
        while (true) {
            // Must be read before FinishLoop, which raises loopIndex and so flips the direction.
            const bool backward = slots_[i].loopType == LoopType::Yoyo && (slots_[i].loopIndex & 1);
            if (FinishLoop(i)) {
                Apply(i, backward ? 0.0f : 1.0f);
                completed = true;
                break;
            }
            Slot& t = slots_[i];
            if (t.duration <= 0) {
                // Each pass counts one loop, so a finite count ends through FinishLoop; without
                // end it would never leave, hence the separate exit below.
                if (t.loops >= 0) continue;  // loops of no length all end in this step
                // Endless loops of no length: show the end once per frame.
                t.elapsed = 0;
                Apply(i, backward ? 0.0f : 1.0f);
                break;
            }
            t.elapsed -= t.duration;
            if (t.elapsed < t.duration) {
                float p = t.elapsed / t.duration;
                if (t.loopType == LoopType::Yoyo && (t.loopIndex & 1)) p = 1 - p;
                Apply(i, EaseValue(t.ease, p));
                break;
            }
        }
        if (!slots_[i].alive) continue;  // the setter killed it
        if (slots_[i].flags & kHasUpdate) Call(extras_[i].onUpdate, "update");
        // The update callback may have killed the tween, so it is checked again; a killed tween
        // does not report completion.
        if (completed && slots_[i].alive) {
            std::function<void()> done = std::move(extras_[i].onComplete);
            Release(i);
            Call(done, "completion");
        }
    }
}

int TweenService::Kill(const void* target, bool complete) {
    // Tweens created without a target have a null key, so a null argument would otherwise match
    // all of them.
    if (!target) return 0;
    int count = 0;
    // Tweens that completions start meanwhile are left to run.
    const uint32_t n = static_cast<uint32_t>(slots_.size());
    for (uint32_t i = 0; i < n; ++i) {
        if (!slots_[i].alive || slots_[i].key != target) continue;
        ++count;
        if (complete)
            CompleteNow(i);
        else
            Release(i);
    }
    return count;
}

void TweenService::KillAll(bool complete) {
    const uint32_t n = static_cast<uint32_t>(slots_.size());
    for (uint32_t i = 0; i < n; ++i) {
        if (!slots_[i].alive) continue;
        if (complete)
            CompleteNow(i);
        else
            Release(i);
    }
}

bool TweenService::IsTweening(const void* target) const {
    for (const Slot& s : slots_)
        if (s.alive && s.key == target && !TargetGone(s)) return true;
    return false;
}

// Handle operations.

TweenHandle& TweenHandle::SetEase(Ease ease) {
    if (auto* s = service_ ? service_->Find(index_, generation_) : nullptr) s->ease = ease;
    return *this;
}

TweenHandle& TweenHandle::SetDelay(float seconds) {
    // Set on a tween that has already started, a delay pauses it; the start value is not read
    // again afterwards.
    if (auto* s = service_ ? service_->Find(index_, generation_) : nullptr)
        s->delay = seconds > 0 ? seconds : 0;
    return *this;
}

TweenHandle& TweenHandle::SetLoops(int count, LoopType type) {
    if (auto* s = service_ ? service_->Find(index_, generation_) : nullptr) {
        // Any negative count means endless and is stored as -1, while 0 is raised to 1, so a tween
        // plays at least once.
        s->loops = count < 0 ? -1 : (count == 0 ? 1 : count);
        s->loopType = type;
    }
    return *this;
}

TweenHandle& TweenHandle::SetUnscaled(bool unscaled) {
    if (auto* s = service_ ? service_->Find(index_, generation_) : nullptr) {
        if (unscaled)
            s->flags |= TweenService::kUnscaled;
        else
            s->flags &= static_cast<uint8_t>(~TweenService::kUnscaled);
    }
    return *this;
}

TweenHandle& TweenHandle::SetRelative(bool relative) {
    if (auto* s = service_ ? service_->Find(index_, generation_) : nullptr) {
        // Begin has already turned the end value into an absolute one, so a later change would
        // have no effect on it.
        if (s->flags & TweenService::kStarted) return *this;
        if (relative)
            s->flags |= TweenService::kRelative;
        else
            s->flags &= static_cast<uint8_t>(~TweenService::kRelative);
    }
    return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> callback) {
    if (auto* s = service_ ? service_->Find(index_, generation_) : nullptr) {
        // The flag tells Release that this slot's callbacks need clearing. A second call replaces
        // the earlier callback.
        s->flags |= TweenService::kHasComplete;
        service_->extras_[index_].onComplete = std::move(callback);
    }
    return *this;
}

TweenHandle& TweenHandle::OnUpdate(std::function<void()> callback) {
    if (auto* s = service_ ? service_->Find(index_, generation_) : nullptr) {
        s->flags |= TweenService::kHasUpdate;
        service_->extras_[index_].onUpdate = std::move(callback);
    }
    return *this;
}

bool TweenHandle::IsActive() const {
    return service_ && service_->Find(index_, generation_) != nullptr;
}

void TweenHandle::Kill(bool complete) {
    // The service methods below take only an index, so the generation must be checked first, or an
    // old handle would stop whichever tween now holds the slot.
    if (!service_ || !service_->Find(index_, generation_)) return;
    if (complete)
        service_->CompleteNow(index_);
    else
        service_->Release(index_);
}

float TweenHandle::Elapsed() const {
    const auto* s = service_ ? service_->Find(index_, generation_) : nullptr;
    // Reads 0 during the delay and for a handle whose tween has ended.
    return s ? s->elapsed : 0.0f;
}

}  // namespace Engine
