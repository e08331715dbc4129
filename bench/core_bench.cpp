// Signal fires against a plain loop over std::function, and the cost per component of a frame as the
// number of components (each with a frame phase and a pending timed call) grows.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <new>
#include <vector>

#include "bench/BenchReport.h"
#include "engine/core/Log.h"
#include "engine/core/SceneComponent.h"
#include "engine/di/SignalHub.h"
#include "engine/scene/Runtime.h"

namespace {

std::atomic<long> g_allocations{0};

struct BenchSignal {
    int Value = 0;
};

struct Receiver {
    long sum = 0;
    void On(const BenchSignal& s) { sum += s.Value; }
};

class Ticker : public Engine::SceneComponent {
public:
    long frames = 0;
    void Update() override { ++frames; }
    void Later() { ++frames; }
    static void Describe(Engine::TypeBuilder<Ticker>& t) { t.Method("Later", &Ticker::Later); }
};

// Out of line, so that each measured loop is compiled on its own, whatever else the caller keeps in registers.
template <class F>
[[gnu::noinline]] double BestNanos(int repeats, long iterations, F&& body) {
    double best = 1e30;
    for (int r = 0; r < repeats; ++r) {
        const auto t0 = std::chrono::steady_clock::now();
        for (long i = 0; i < iterations; ++i) body(i);
        const auto t1 = std::chrono::steady_clock::now();
        best = std::min(best, std::chrono::duration<double, std::nano>(t1 - t0).count() /
                                  static_cast<double>(iterations));
    }
    return best;
}

void SignalFires(Bench::Report& report) {
    std::printf(
        "SignalHub fire against a loop over std::function (ns per fire, best of 300 short rounds):\n");
    for (int subscribers : {1, 10, 100, 1000}) {
        Engine::SignalHub hub;
        hub.DeclareSignal<BenchSignal>(true);
        std::vector<Receiver> receivers(static_cast<size_t>(subscribers));
        std::vector<std::function<void(const BenchSignal&)>> plain;
        for (auto& r : receivers) {
            hub.Subscribe<BenchSignal, &Receiver::On>(&r);
            plain.push_back([&r](const BenchSignal& s) { r.On(s); });
        }
        // Many short rounds, alternated, so that both see the same moments of a loaded machine and the
        // best round of each is one without interruptions.
        const long n = std::max(20000L / subscribers, 20L);
        double loop = 1e30, fire = 1e30;
        for (int r = 0; r < 300; ++r) {
            loop = std::min(loop, BestNanos(1, n, [&](long i) {
                                const BenchSignal s{static_cast<int>(i & 7)};
                                for (auto& f : plain) f(s);
                            }));
            fire = std::min(fire,
                            BestNanos(1, n, [&](long i) { hub.Fire(BenchSignal{static_cast<int>(i & 7)}); }));
        }
        // With an observer set (as the runner's report has one), counting heap allocations.
        long seen = 0;
        const int observer =
            Engine::SignalHub::AddObserver([&seen](const Engine::TypeInfo&, const void*) { ++seen; });
        const long before = g_allocations.load();
        BestNanos(1, n, [&](long i) { hub.Fire(BenchSignal{static_cast<int>(i & 7)}); });
        const long allocations = g_allocations.load() - before;
        Engine::SignalHub::RemoveObserver(observer);
        benchmark::DoNotOptimize(seen);
        long check = 0;
        for (auto& r : receivers) check += r.sum;
        benchmark::DoNotOptimize(check);
        const double perFire = static_cast<double>(allocations) / static_cast<double>(n);
        std::printf(
            "  %4d subscribers: hub %8.1f ns, plain loop %8.1f ns, ratio %.2f (goal <= 1.3), heap "
            "allocations per "
            "fire with an observer %.3f (goal 0)\n",
            subscribers, fire, loop, fire / loop, perFire);
        const std::string key = "signal_" + std::to_string(subscribers);
        report.AtMost(key + "_ratio", fire / loop, 1.3);
        report.AtMost(key + "_allocations_per_fire_observed", perFire, 0);
    }
}

double FrameNanosPerComponent(int components, bool pendingCalls = true) {
    Engine::RuntimeOptions o;
    o.assets = ZELBO_SOURCE_ASSETS;
    o.dataDir = std::filesystem::temp_directory_path() / "zelbo-bench-data";
    Engine::Runtime runtime(o);
    Engine::Scene& scene = runtime.GetWorld().AddScene("Bench", -1, "");
    runtime.GetWorld().ActivateScene(scene);
    for (int i = 0; i < components; ++i) {
        auto* t = scene.CreateObject("T")->AddComponent<Ticker>();
        if (pendingCalls) t->Invoke("Later", 1000.0f);  // pending for the whole measurement
    }
    for (int i = 0; i < 10; ++i) runtime.Frame(1.0 / 60.0, nullptr);
    const int frames = 200;
    const double perFrame = BestNanos(3, frames, [&](long) { runtime.Frame(1.0 / 60.0, nullptr); });
    return perFrame / components;
}

void FrameScaling(Bench::Report& report) {
    std::printf("Frame of a scene whose components each have a frame phase and a pending timed call:\n");
    const double small = FrameNanosPerComponent(1000);
    const double large = FrameNanosPerComponent(10000);
    std::printf("  1,000 components: %.1f ns per component per frame\n", small);
    std::printf("  10,000 components: %.1f ns per component per frame\n", large);
    std::printf("  ratio 10,000 / 1,000: %.2f (goal <= 1.2)\n", large / small);
    report.Figure("frame_ns_per_component_1000", small);
    report.Figure("frame_ns_per_component_10000", large);
    report.AtMost("frame_per_component_ratio_10000_1000", large / small, 1.2);
    const double bare = FrameNanosPerComponent(10000, false);
    std::printf("  10,000 components without pending calls: %.1f ns; pending calls add a factor of %.2f\n",
                bare, large / bare);
}

}  // namespace

ZELBO_COMPONENT(Ticker, "Bench.Ticker");

// The replaced global allocation functions count allocations; new and delete are a matched pair here, which
// GCC cannot see once it inlines them into callers.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
void* operator new(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

int main() {
    Engine::Log::SetConsoleLevel(Engine::LogLevel::Warning);
    Bench::Report report("core");
    SignalFires(report);
    FrameScaling(report);
    report.Print();
    return 0;
}
