// 32,000 active float tweens advanced for 600 frames: nanoseconds per tween per frame, against a
// baseline of the same easing and setter calls over a plain array measured in the same run.
#include <chrono>
#include <cstdio>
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
    Bench::Report report("tweens");
    report.AtMost("pool_ns_per_tween_frame", pool * per, 20);
    report.Figure("plain_ns_per_tween_frame", base * per);
    report.Figure("pool_to_plain_ratio", pool / base);
    report.Print();
    return 0;
}
