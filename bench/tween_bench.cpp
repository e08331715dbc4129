// 32,000 active float tweens advanced for 600 frames: nanoseconds per tween per frame, against a
// baseline of the same easing and setter calls over a plain array measured in the same run. Then a mix
// in which tweens complete and are recycled: 32,000 at a time of half a second to two seconds, some
// delayed, some looping twice with yoyo, each starting the item's next one from its completion callback
// (some 450 every frame), against a plain array that restarts each finished item in place.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

#include "bench/BenchReport.h"
#include "engine/tween/TweenService.h"

namespace {
constexpr int kTweens = 32000;
constexpr int kFrames = 600;
constexpr float kDelta = 1.0f / 60.0f;

void Store(void* context, float v) {
    *static_cast<float*>(context) = v;
}
using FloatSetterPtr = void (*)(void*, float);
FloatSetterPtr volatile g_store = Store;  // keeps the baseline's setter an indirect call, like the pool's
void Restart(std::function<void(int)>* restart, int i) {
    (*restart)(i);
}
void (*volatile g_restart)(std::function<void(int)>*, int) = Restart;

double Seconds(std::chrono::steady_clock::time_point a, std::chrono::steady_clock::time_point b) {
    return std::chrono::duration<double>(b - a).count();
}

double Baseline(std::vector<float>& values) {
    struct Plain {
        float from, to, duration, elapsed;
        float* out;
    };
    std::vector<Plain> items(kTweens);
    for (int i = 0; i < kTweens; ++i) items[i] = {0, 1, 20.0f + i % 7, 0, &values[i]};
    const auto start = std::chrono::steady_clock::now();
    for (int f = 0; f < kFrames; ++f) {
        for (Plain& p : items) {
            p.elapsed += kDelta;
            const float e = Engine::EaseValue(Engine::Ease::OutQuad, p.elapsed / p.duration);
            g_store(p.out, p.from + (p.to - p.from) * e);
        }
    }
    return Seconds(start, std::chrono::steady_clock::now());
}

double Pool(std::vector<float>& values) {
    Engine::TweenService service;
    for (int i = 0; i < kTweens; ++i)
        service.Float(Store, &values[i], 0, 1, 20.0f + i % 7).SetEase(Engine::Ease::OutQuad);
    const auto start = std::chrono::steady_clock::now();
    for (int f = 0; f < kFrames; ++f) service.Advance(kDelta, kDelta);
    const double t = Seconds(start, std::chrono::steady_clock::now());
    if (service.ActiveCount() != kTweens) std::printf("unexpected: %d tweens left\n", service.ActiveCount());
    return t;
}
// The mix: item i lasts kMixDurations[i % 4] s after a delay of kMixDelays[i % 3], loops (i % 5 == 0:
// twice, yoyo) and eases by kMixEases[i % 3]; a finished item starts again from where it is.
constexpr float kMixDurations[] = {0.5f, 0.9f, 1.4f, 2.0f};
constexpr float kMixDelays[] = {0, 0, 0.25f};
constexpr Engine::Ease kMixEases[] = {Engine::Ease::OutQuad, Engine::Ease::InOutSine, Engine::Ease::OutBack};

struct MixResult {
    double seconds = 0;
    long started = 0;  // replacements over the run
};

MixResult MixBaseline(std::vector<float>& values) {
    struct Plain {
        float from, to, duration, delay, elapsed;
        int loops, loop;
        Engine::Ease ease;
        float* out;
    };
    auto start = [&](Plain& p, int i) {
        p = {values[i],
             1 - values[i],
             kMixDurations[i % 4],
             kMixDelays[i % 3],
             0,
             i % 5 == 0 ? 2 : 1,
             0,
             kMixEases[i % 3],
             &values[i]};
    };
    std::vector<Plain> items(kTweens);
    for (int i = 0; i < kTweens; ++i) start(items[i], i);
    std::function<void(int)> restart = [&](int i) { start(items[i], i); };
    MixResult r;
    const auto t0 = std::chrono::steady_clock::now();
    for (int f = 0; f < kFrames; ++f) {
        for (int i = 0; i < kTweens; ++i) {
            Plain& p = items[i];
            p.elapsed += kDelta;
            const float t = p.elapsed - p.delay;
            if (t < 0) continue;
            const bool back = p.loop % 2 == 1;  // yoyo: every second loop runs backwards
            const float k = std::min(t / p.duration, 1.0f);
            const float e = Engine::EaseValue(p.ease, back ? 1 - k : k);
            g_store(p.out, p.from + (p.to - p.from) * e);
            if (k < 1) continue;
            if (++p.loop < p.loops) {
                p.elapsed = p.delay;
                continue;
            }
            g_restart(&restart, i);  // an indirect call, like the pool's completion
            ++r.started;
        }
    }
    r.seconds = Seconds(t0, std::chrono::steady_clock::now());
    return r;
}

struct MixPoolRun {
    Engine::TweenService service;
    std::vector<float>& values;
    long started = 0;

    /// Item i's next tween; its completion starts the one after.
    void Start(int i) {
        Engine::TweenHandle h =
            service.Float(Store, &values[i], values[i], 1 - values[i], kMixDurations[i % 4])
                .SetEase(kMixEases[i % 3])
                .OnComplete([this, i] {
                    ++started;
                    Start(i);
                });
        if (kMixDelays[i % 3] > 0) h.SetDelay(kMixDelays[i % 3]);
        if (i % 5 == 0) h.SetLoops(2, Engine::LoopType::Yoyo);
    }
};

MixResult MixPool(std::vector<float>& values) {
    MixPoolRun run{{}, values};
    for (int i = 0; i < kTweens; ++i) run.Start(i);
    const auto t0 = std::chrono::steady_clock::now();
    for (int f = 0; f < kFrames; ++f) run.service.Advance(kDelta, kDelta);
    return {Seconds(t0, std::chrono::steady_clock::now()), run.started};
}
}  // namespace

int main() {
    std::vector<float> a(kTweens), b(kTweens);
    double base = 1e9, pool = 1e9;
    for (int round = 0; round < 3; ++round) {  // best of three
        base = std::min(base, Baseline(a));
        pool = std::min(pool, Pool(b));
    }
    const double per = 1e9 / (static_cast<double>(kTweens) * kFrames);
    std::printf("tween pool: %.2f ns per tween per frame (goal <= 20)\n", pool * per);
    std::printf("plain loop: %.2f ns per tween per frame\n", base * per);
    std::printf("ratio pool / plain loop: %.2f\n", pool / base);
    std::printf("check: %.4f %.4f\n", a[kTweens - 1], b[kTweens - 1]);
    MixResult mixBase{1e9, 0}, mixPool{1e9, 0};
    std::vector<float> c(kTweens), d(kTweens);
    for (int round = 0; round < 3; ++round) {
        const MixResult b1 = MixBaseline(c), p1 = MixPool(d);
        if (b1.seconds < mixBase.seconds) mixBase = b1;
        if (p1.seconds < mixPool.seconds) mixPool = p1;
    }
    std::printf("mix with completion and recycling: %.2f ns per tween per frame, %ld tweens started anew\n",
                mixPool.seconds * per, mixPool.started);
    std::printf("plain loop restarting in place: %.2f ns per tween per frame, %ld restarts\n",
                mixBase.seconds * per, mixBase.started);
    std::printf("ratio mix pool / plain loop: %.2f\n", mixPool.seconds / mixBase.seconds);
    Bench::Report report("tweens");
    report.AtMost("pool_ns_per_tween_frame", pool * per, 20);
    report.Figure("plain_ns_per_tween_frame", base * per);
    report.Figure("pool_to_plain_ratio", pool / base);
    report.AtMost("mix_ns_per_tween_frame", mixPool.seconds * per, 20);
    report.Figure("mix_plain_ns_per_tween_frame", mixBase.seconds * per);
    report.Figure("mix_to_plain_ratio", mixPool.seconds / mixBase.seconds);
    report.Figure("mix_started_per_frame", static_cast<double>(mixPool.started) / kFrames);
    report.Print();
    return 0;
}
