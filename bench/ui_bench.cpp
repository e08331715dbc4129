// The UI's layout and collection of a canvas of 1,000 rectangles six deep (each with an image), against
// a flat loop over plain arrays computing the same rectangles (size from the parent's, anchor follow,
// screen matrix, corners) in parent-first order. Goals: at most 2x the flat loop, and the cost per
// rectangle the same six deep as one deep.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "bench/BenchReport.h"
#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/UICanvas.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UISystem.h"

namespace {

using Engine::Mat4;
using Engine::Quat;
using Engine::Vec2;
using Engine::Vec3;

constexpr int kRects = 1000;

// One rectangle of the tree, as the flat loop keeps it: its parent's index (-1: the canvas) first.
struct FlatRect {
    int parent;
    Vec2 anchorMin, anchorMax, pivot, sizeDelta;
    Vec3 position;
    Quat rotation;
    Vec3 scale;
    Vec2 lastAnchor;
};
struct FlatOut {
    Mat4 toScreen;
    Vec2 size, rectMin, rectMax;
};

// Parents of a tree of kRects nodes filled breadth first with `fanout` children each (-1: the canvas).
std::vector<int> TreeParents(int fanout) {
    std::vector<int> parents;
    for (int i = 0; i < kRects; ++i) parents.push_back(i < fanout ? -1 : i / fanout - 1);
    return parents;
}

int Depth(const std::vector<int>& parents) {
    int deepest = 0;
    for (int i = 0; i < kRects; ++i) {
        int d = 1;
        for (int p = parents[static_cast<size_t>(i)]; p >= 0; p = parents[static_cast<size_t>(p)]) ++d;
        deepest = std::max(deepest, d);
    }
    return deepest;
}

// The same varied rectangle for node i in both forms: stretching and fixed anchors, pivots off-centre.
FlatRect Describe(int i, int parent) {
    FlatRect r{};
    r.parent = parent;
    const bool stretch = i % 3 == 0;
    r.anchorMin = stretch ? Vec2(0.1f, 0.2f) : Vec2(0.5f, 0.5f);
    r.anchorMax = stretch ? Vec2(0.9f, 0.8f) : Vec2(0.5f, 0.5f);
    r.pivot = Vec2(0.25f + 0.05f * static_cast<float>(i % 5), 0.5f);
    r.sizeDelta = stretch ? Vec2(-4, -6) : Vec2(40 + static_cast<float>(i % 7), 30);
    r.position = Vec3(static_cast<float>(i % 11) - 5, static_cast<float>(i % 13) - 6, 0);
    r.rotation = Quat(1, 0, 0, 0);
    r.scale = Vec3(1, 1, 1);
    return r;
}

template <class F>
double Nanos(F&& body) {
    const auto t0 = std::chrono::steady_clock::now();
    body();
    return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - t0).count();
}

struct Row {
    double ours = 0, flat = 0;
    int depth = 0;
};

Row Measure(int fanout) {
    Engine::RuntimeOptions o;
    o.assets = ZELBO_SOURCE_ASSETS;
    o.dataDir = std::filesystem::temp_directory_path() / "zelbo-ui-bench";
    Engine::Runtime runtime(o);
    Engine::Scene& scene = runtime.GetWorld().AddScene("Bench", -1, "");
    runtime.GetWorld().ActivateScene(scene);
    Engine::SceneObject* canvas = scene.CreateObject("Canvas");
    canvas->AddComponent<Engine::UICanvas>();

    const std::vector<int> parents = TreeParents(fanout);
    std::vector<FlatRect> flat;
    std::vector<Engine::SceneObject*> objects;
    for (int i = 0; i < kRects; ++i) {
        const int p = parents[static_cast<size_t>(i)];
        const FlatRect d = Describe(i, p);
        flat.push_back(d);
        Engine::SceneObject* obj = scene.CreateObject("R", p < 0 ? canvas : objects[static_cast<size_t>(p)]);
        obj->SetLocalPosition(d.position);
        auto* rect = obj->AddComponent<Engine::UIRect>();
        rect->anchorMin = d.anchorMin;
        rect->anchorMax = d.anchorMax;
        rect->pivot = d.pivot;
        rect->sizeDelta = d.sizeDelta;
        obj->AddComponent<Engine::UIImage>();
        objects.push_back(obj);
    }
    Engine::UISystem& ui = *runtime.FindModule<Engine::UISystem>();
    for (int i = 0; i < 5; ++i) runtime.Frame(1.0 / 60.0, nullptr);

    std::vector<FlatOut> out(kRects);
    const auto* canvasComponent = canvas->GetComponent<Engine::UICanvas>();
    const float scale = canvasComponent->ScaleFactor();
    FlatOut root{glm::scale(Mat4(1.0f), Vec3(scale, scale, 1)), canvasComponent->Size(), Vec2(0), Vec2(0)};
    const Vec2 rootPivot(0, 0);
    auto flatLoop = [&] {
        for (size_t i = 0; i < flat.size(); ++i) {
            FlatRect& r = flat[i];
            const FlatOut& p = r.parent < 0 ? root : out[static_cast<size_t>(r.parent)];
            const Vec2 parentPivot = r.parent < 0 ? rootPivot : flat[static_cast<size_t>(r.parent)].pivot;
            const Vec2 anchor =
                -parentPivot * p.size + p.size * (r.anchorMin + (r.anchorMax - r.anchorMin) * r.pivot);
            r.position.x += anchor.x - r.lastAnchor.x;
            r.position.y += anchor.y - r.lastAnchor.y;
            r.lastAnchor = anchor;
            FlatOut& w = out[i];
            w.size = p.size * (r.anchorMax - r.anchorMin) + r.sizeDelta;
            Mat4 local = glm::mat4_cast(r.rotation);
            local[0] *= r.scale.x;
            local[1] *= r.scale.y;
            local[2] *= r.scale.z;
            local[3] = Engine::Vec4(r.position, 1);
            w.toScreen = p.toScreen * local;
            w.rectMin = -r.pivot * w.size;
            w.rectMax = (Vec2(1, 1) - r.pivot) * w.size;
        }
    };
    flatLoop();

    Row row;
    row.depth = Depth(parents);
    row.ours = row.flat = 1e30;
    for (int r = 0; r < 200; ++r) {  // alternated; the best of each is a round without interruptions
        row.ours = std::min(row.ours, Nanos([&] { ui.LateFrame(); }));
        row.flat = std::min(row.flat, Nanos(flatLoop));
    }
    double check = 0;
    for (const FlatOut& f : out) check += f.toScreen[3][0] + f.rectMax.x;
    if (check == 12345.678) std::printf("%f\n", check);  // keeps the flat loop's results alive
    runtime.Shutdown();
    return row;
}

}  // namespace

int main() {
    Engine::Log::SetConsoleLevel(Engine::LogLevel::Warning);
    Engine::Screen::SetSize(540, 960);
    Bench::Report report("ui");
    std::printf("UI layout and collection of %d rectangles with an image each (ns per frame, best of 200):\n",
                kRects);
    const Row deep = Measure(3);          // 3 + 9 + 27 + 81 + 243 + 637: six deep
    const Row shallow = Measure(kRects);  // every rectangle directly on the canvas
    for (const Row* r : {&deep, &shallow})
        std::printf("  %d deep: ours %9.0f ns (%.1f ns per rect), flat loop %9.0f ns, ratio %.2f\n", r->depth,
                    r->ours, r->ours / kRects, r->flat, r->ours / r->flat);
    const double depthRatio = deep.ours / shallow.ours;
    std::printf(
        "  goals: six deep at most 2x the flat loop; cost per rect six deep / one deep %.2f (at most 1.2)\n",
        depthRatio);
    report.Figure("ui_ns_per_rect_six_deep", deep.ours / kRects);
    report.Figure("ui_ns_per_rect_one_deep", shallow.ours / kRects);
    report.AtMost("ui_six_deep_ratio_to_flat_loop", deep.ours / deep.flat, 2);
    report.AtMost("ui_per_rect_six_deep_to_one_deep", depthRatio, 1.2);
    report.Print();
    return 0;
}
