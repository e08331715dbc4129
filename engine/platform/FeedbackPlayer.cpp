/*
 * Runs feedback sequences as a runtime module. Play turns each effect of a sequence into a running
 * entry with its target already looked up; Frame then advances the entries, and Apply works out
 * each one's state from its elapsed time. Offsets and scales are written to the target objects,
 * while flashes are merged into one colour that is rebuilt every frame.
 */
#include "engine/platform/FeedbackPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Runtime.h"

namespace Engine {
namespace {

// Searches depth first and tests an object before its children, so the first active match in tree
// order wins.
SceneObject* FindTagged(SceneObject* o, const std::string& tag) {
    if (o->CompareTag(tag) && o->ActiveInHierarchy()) return o;
    for (const auto& c : o->Children())
        if (SceneObject* f = FindTagged(c.get(), tag)) return f;
    return nullptr;
}

SceneObject* MainCameraObject() {
    if (!World::Exists()) return nullptr;
    for (const auto& s : World::Current().Scenes()) {
        if (!s->IsLoaded()) continue;
        for (const auto& r : s->Roots())
            if (SceneObject* f = FindTagged(r.get(), "MainCamera")) return f;
    }
    return nullptr;
}

// Registers the factory during static initialisation, before any runtime asks for its modules.
const bool kFeedbackRegistered =
    RuntimeModules::Register(FrameStage::Feedback, [] { return std::make_unique<FeedbackPlayer>(); });

}  // namespace

FeedbackPlayer* FeedbackPlayer::Current() {
    Runtime* rt = Runtime::Current();
    return rt ? rt->FindModule<FeedbackPlayer>() : nullptr;
}

void FeedbackPlayer::PlayOn(const std::shared_ptr<const FeedbackSequence>& sequence, SceneObject* owner) {
    (void)kFeedbackRegistered;
    if (FeedbackPlayer* p = Current()) p->Play(sequence, owner);
}

void FeedbackPlayer::Play(const std::shared_ptr<const FeedbackSequence>& sequence, SceneObject* owner) {
    if (!sequence) return;
    ++started_;
    const std::string name = Resources::PathOf(sequence.get());
    Log::Debug("Feedback " + (name.empty() ? std::string("(unnamed)") : name) + " played");
    for (const FeedbackEffect& e : sequence->effects) {
        Running r;
        r.sequence = sequence;
        // Points into the sequence's own vector; the shared pointer stored beside it keeps that
        // vector alive while the effect runs.
        r.effect = &e;
        SceneObject* target = nullptr;
        if (e.kind == FeedbackKind::CameraShake)
            target = MainCameraObject();
        else if (owner)
            target = e.target.empty() ? owner : owner->Find(e.target);
        // May be null. A shake or punch without a target still runs out its time but moves
        // nothing.
        r.target = Ref<SceneObject>(target);
        running_.push_back(std::move(r));
    }
}

void FeedbackPlayer::Apply(Running& r, bool finished) {
    const FeedbackEffect& e = *r.effect;
    SceneObject* o = r.target.Get();
    // Keeps the division below valid for a duration of zero.
    const float d = std::max(e.duration, 1e-4f);
    const float u = std::clamp(r.time / d, 0.0f, 1.0f);
    switch (e.kind) {
        case FeedbackKind::CameraShake:
        case FeedbackKind::PositionPunch: {
            if (!o) return;
            Vec3 offset{0, 0, 0};
            if (!finished) {
                if (e.kind == FeedbackKind::CameraShake) {
                    const float w = 2 * kPi * e.frequency * r.time;
                    // The strength fades linearly: amplitude 0.2 at u = 0.5 allows at most 0.1 on
                    // each axis. The second sine has its own speed and phase, so the path is not a
                    // straight line.
                    offset = e.amplitude * (1 - u) * Vec3(std::sin(w), std::sin(1.3f * w + 1.7f), 0);
                } else {
                    offset = e.direction * (e.amplitude * std::sin(kPi * u));
                }
            }
            // Takes back the previous offset before adding the new one, so movement by other code
            // survives. With x at 5.1, of which 0.1 was applied, a new offset of 0.3 gives 5.3; a
            // finished effect adds zero.
            o->SetLocalPosition(o->LocalPosition() - r.applied + offset);
            r.applied = offset;
            break;
        }
        case FeedbackKind::ScalePunch:
            if (!o) return;
            // Taken once, at the first application. Later frames scale from this value, not the
            // current one, so the factors do not build up.
            if (!r.begun) r.baseScale = o->LocalScale();
            o->SetLocalScale(finished ? r.baseScale : r.baseScale * (1 + e.amplitude * std::sin(kPi * u)));
            break;
        case FeedbackKind::ScreenFlash:
            if (!finished) {
                const float a = e.color.a * (1 - u);
                // Of several flashes in a frame the one with the highest alpha is kept.
                if (a > flash_.a) flash_ = ColorRGBA(e.color.r, e.color.g, e.color.b, a);
            }
            break;
        case FeedbackKind::Haptic:
            // `begun` makes the pulse fire once, even when a zero duration ends the effect in its
            // first frame.
            if (!r.begun) HapticsService::Play(e.haptic);
            break;
    }
    r.begun = true;
}

void FeedbackPlayer::Frame() {
    // Apply only ever raises the alpha, so without this reset an old flash would stay on screen.
    flash_ = ColorRGBA(0, 0, 0, 0);
    for (size_t i = 0; i < running_.size();) {
        Running& r = running_[i];
        const float dt = r.sequence->unscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime();
        r.time += dt;
        const float local = r.time - r.effect->delay;
        bool done = false;
        if (local >= 0) {
            const float saved = r.time;
            // Apply expects time since the effect began, so the delay is taken off for the call:
            // 0.7 s elapsed with a 0.5 s delay gives 0.2 s. The full time is put back afterwards.
            r.time = local;
            done = local >= r.effect->duration;
            Apply(r, done);
            r.time = saved;
        }
        if (done) {
            // The next entry moves into position i, so the index must not advance.
            running_.erase(running_.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
}

void FeedbackPlayer::StopAll() {
    // An effect still in its delay has changed nothing and needs no undoing.
    for (Running& r : running_)
        if (r.begun) Apply(r, true);
    running_.clear();
    flash_ = ColorRGBA(0, 0, 0, 0);
}

}  // namespace Engine
