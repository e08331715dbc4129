#pragma once
// The tweening service: a flat pool of tweens, each animating one value from its current value to a
// target over a duration with an easing curve, loops, a start delay and callbacks. Tweens run on game
// time (slowed by the time scale) unless set to real time. Targets are weak: the tween of a destroyed
// object or component stops silently. The runtime advances the current service once per frame, after
// the timed calls and routines; gameplay code reaches it through `Tweens`.
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"

namespace Engine {

class SceneObject;

/// A plain setter for the common float tween: no allocation, no closure.
using FloatSetter = void (*)(void* context, float value);

/// What a tween animates, for killing by target and for stopping when the target is destroyed.
struct TweenTarget {
    const void* key = nullptr;
    std::shared_ptr<LifeToken> life;
    TweenTarget() = default;
    TweenTarget(std::nullptr_t) {}
    /// Any scene object or component (anything with `LifeHandle()`).
    template <class T, class = decltype(std::declval<T*>()->LifeHandle())>
    TweenTarget(T* target) : key(target), life(target ? target->LifeHandle() : nullptr) {}
    /// A plain key without a lifetime (a service, a value owned elsewhere).
    static TweenTarget Key(const void* key) {
        TweenTarget t;
        t.key = key;
        return t;
    }
};

/// Transform properties a tween can drive directly.
enum class TweenProperty : uint8_t {
    Position,
    LocalPosition,
    LocalScale,
    Rotation,
    LocalRotation,
    PositionAxis,
    LocalPositionAxis,
    LocalScaleAxis,
};

class TweenService {
public:
    TweenService();
    ~TweenService();
    TweenService(const TweenService&) = delete;
    TweenService& operator=(const TweenService&) = delete;

    /// The service of the running runtime (nullptr outside one).
    static TweenService* Current();
    static void SetCurrent(TweenService* service);

    /// Easing of tweens that set none.
    Ease DefaultEase() const { return defaultEase_; }
    void SetDefaultEase(Ease ease) { defaultEase_ = ease; }

    /// A float from `from` to `to` written through a plain setter.
    TweenHandle Float(FloatSetter setter, void* context, float from, float to, float duration,
                      TweenTarget target = {});
    /// A property of an object's transform; `axis` (0..2) for the one-axis properties.
    TweenHandle Transform(SceneObject* object, TweenProperty property, const Vec4& to, float duration,
                          int axis = 0);
    /// Up to four floats read (when the tween starts) and written through callbacks.
    TweenHandle Custom(int dimensions, std::function<Vec4()> get, std::function<void(const Vec4&)> set,
                       const Vec4& to, float duration, TweenTarget target = {});
    /// Up to four floats from `from` to `to` handed to a callback.
    TweenHandle Values(int dimensions, const Vec4& from, const Vec4& to, float duration,
                       std::function<void(const Vec4&)> set, TweenTarget target = {});

    /// One step of every tween: `scaledDelta` of game time, `unscaledDelta` of real time.
    void Advance(float scaledDelta, float unscaledDelta);

    /// Stops every tween of `target` (optionally completing them); returns how many were stopped.
    int Kill(const void* target, bool complete = false);
    void KillAll(bool complete = false);
    bool IsTweening(const void* target) const;
    int ActiveCount() const { return active_; }

private:
    friend class TweenHandle;
    enum class Kind : uint8_t { FloatSetter, Property, Custom, Values };
    enum Flags : uint8_t {
        kStarted = 1,
        kUnscaled = 2,
        kRelative = 4,
        kHasUpdate = 8,
        kHasComplete = 16,
        kHasLife = 32,
    };

    /// Plain data of one tween; the rarely used callbacks live in `extras_` at the same index.
    struct Slot {
        uint32_t generation = 0;
        uint32_t bornPass = 0;
        bool alive = false;
        Kind kind = Kind::FloatSetter;
        TweenProperty property = TweenProperty::Position;
        Ease ease = Ease::Linear;
        LoopType loopType = LoopType::Restart;
        uint8_t flags = 0;
        uint8_t dimensions = 1;
        uint8_t axis = 0;
        float duration = 0;
        float elapsed = 0;
        float delay = 0;
        int loops = 1;      // -1: without end
        int loopIndex = 0;  // loops completed
        Vec4 from{0};
        Vec4 to{0};
        const void* key = nullptr;
        void* context = nullptr;
        FloatSetter setter = nullptr;
        LifeToken* life = nullptr;  // kept alive by lives_[index]
    };
    struct Extras {
        std::function<Vec4()> get;
        std::function<void(const Vec4&)> set;
        std::function<void()> onUpdate;
        std::function<void()> onComplete;
    };

    Slot* Find(uint32_t index, uint32_t generation);
    const Slot* Find(uint32_t index, uint32_t generation) const;
    TweenHandle Create(Kind kind, float duration, const TweenTarget& target, uint32_t& index);
    void Begin(uint32_t index);
    void Apply(uint32_t index, float progress);
    Vec4 Read(const Slot& s) const;
    /// Moves a tween past the end of its current loop; true when it has played all loops.
    bool FinishLoop(uint32_t index);
    void Release(uint32_t index);
    void CompleteNow(uint32_t index);
    void Call(std::function<void()>& callback, const char* what);
    bool TargetGone(const Slot& s) const { return (s.flags & kHasLife) && !s.life->alive; }

    std::vector<Slot> slots_;
    std::vector<Extras> extras_;
    std::vector<std::shared_ptr<LifeToken>> lives_;
    std::vector<uint32_t> free_;
    uint32_t pass_ = 0;
    int active_ = 0;
    Ease defaultEase_ = Ease::OutQuad;
};

}  // namespace Engine
