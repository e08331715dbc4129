// Frame building cost of a busy level: 100 stickmen of ten parts and 50 particle systems.
// Reports draw calls per frame (goal: at most 150) and the CPU time to build and batch the frame's
// draw list, as ratios against one draw per part measured in the same run.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <glm/gtc/matrix_transform.hpp>
#include <map>
#include <string>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSimulation.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderBatch.h"
#include "engine/render/SceneRenderer.h"

using namespace Engine;

namespace {

constexpr int kStickmen = 100;
constexpr int kParts = 10;
constexpr int kParticleSystems = 50;

// The level as plain arrays, with no scene objects. Parts lie stickman by stickman, so part i
// belongs to bodies[i / kParts]: part 237 is part 7 of stickman 23. The mesh pointers own nothing,
// so the meshes have to outlive the level.
struct Level {
    std::vector<std::shared_ptr<Material>> bodies;  // per-renderer copies, as the game makes them
    std::shared_ptr<Material> floor = Material::Create("Zelbo/Toon");
    std::shared_ptr<Material> sky = Material::Create("Zelbo/Sky");
    std::vector<std::shared_ptr<Material>> sparks{Material::Create("Zelbo/ParticlesAdditive"),
                                                  Material::Create("Zelbo/ParticlesAlpha")};
    std::vector<ParticleSimulation> systems;
    std::vector<Mat4> partTransforms;
    std::vector<const Mesh*> partMeshes;

    Level() {
        const ColorRGBA team[] = {{0.9f, 0.3f, 0.3f, 1}, {0.3f, 0.5f, 0.9f, 1}, {0.5f, 0.5f, 0.5f, 1}};
        auto base = Material::Create("Zelbo/Toon");
        base->SetFloat("_Outline", 0.04f);
        // Stickmen stand on a 10 by 10 grid, 2 units apart, and take the team colours in turn.
        // Number 23 gets x = 6, z = 4 and team[2], the grey.
        for (int i = 0; i < kStickmen; ++i) {
            auto m = base->Copy();
            m->SetColor("_Color", team[i % 3]);
            bodies.push_back(m);
            for (int p = 0; p < kParts; ++p) {
                partMeshes.push_back(
                    Mesh::Primitive(p < 2 ? PrimitiveKind::Sphere : PrimitiveKind::Capsule).get());
                // The scale sits on the right and so applies first; the offsets stay in full
                // units. The division i / 10 is done on integers, which gives the row.
                partTransforms.push_back(
                    glm::translate(Mat4(1), Vec3(i % 10 * 2.0f, p * 0.3f, i / 10 * 2.0f)) *
                    glm::scale(Mat4(1), Vec3(0.3f)));
            }
        }
        // Each system gets a seed of its own and is run ahead for 60 steps of 1/60 s. At 30
        // particles a second it has then had one second of emission, so the frames draw systems
        // already at work.
        for (int i = 0; i < kParticleSystems; ++i) {
            ParticleSettings s;
            s.looping = true;
            s.emissionRate = 30;
            ParticleSimulation sim(s, static_cast<uint32_t>(i + 1));
            sim.Play();
            for (int k = 0; k < 60; ++k) sim.Step(1.0f / 60, glm::translate(Mat4(1), Vec3(i, 0, 0)));
            systems.push_back(std::move(sim));
        }
    }

    // Rebuilds the whole frame from the stored arrays. It starts by clearing the list, so callers
    // can pass the same list and scratch buffer again and again without one frame adding to the
    // last.
    void Fill(FrameDrawList& list, std::vector<ParticleQuad>& scratch) const {
        list.Clear();
        list.AddCamera(RenderCamera{});
        list.SetSky(sky);
        list.AddMesh(*Mesh::Primitive(PrimitiveKind::Box), *floor, glm::scale(Mat4(1), Vec3(40, 0.5f, 40)));
        for (size_t i = 0; i < partMeshes.size(); ++i)
            list.AddMesh(*partMeshes[i], *bodies[i / kParts], partTransforms[i]);
        for (size_t i = 0; i < systems.size(); ++i) {
            // Without this, the quads of the earlier systems would be added again under this one's
            // material. Clearing keeps the vector's capacity for the next system.
            scratch.clear();
            systems[i].AppendQuads(scratch);
            // Neighbouring systems alternate between the two materials, 25 systems on each.
            list.AddParticles(*sparks[i % 2], scratch);
        }
    }
};

// Built on the first call and then shared by the two benchmarks that use it. Both call it ahead of
// their timed loop, which keeps construction out of the figures.
const Level& GetLevel() {
    static const Level level;
    return level;
}

// Draw calls of the last run of each benchmark, handed to RatioReporter::Finalize. The library may
// call a benchmark several times while it looks for an iteration count; later calls overwrite the
// entry.
std::map<std::string, double> g_drawCalls;

// Baseline: filling the list, then one draw call for every part, outline and particle system.
void BM_UnbatchedFrame(benchmark::State& state) {
    const Level& level = GetLevel();
    FrameDrawList list;
    std::vector<ParticleQuad> scratch;
    int calls = 0;
    for (auto _ : state) {
        level.Fill(list, scratch);
        // Set afresh in each iteration, so the count stays that of one frame and does not grow
        // with the number of iterations.
        calls = 1;  // sky
        // A mesh with an outline takes two draws. With outlines on the 1000 stickman parts, they
        // alone come to 2000.
        for (const MeshDraw& d : list.Meshes()) calls += d.material->GetFloat("_Outline") > 0 ? 2 : 1;
        calls += static_cast<int>(list.ParticleDraws().size());
        benchmark::DoNotOptimize(calls);
    }
    state.counters["drawCalls"] = calls;
    g_drawCalls["unbatched"] = calls;
}
BENCHMARK(BM_UnbatchedFrame)->Unit(benchmark::kMillisecond);

// Does the same Fill as the baseline, with CountFrame in place of the counting loop, so the two
// times differ by what those two steps cost.
void BM_BatchedFrame(benchmark::State& state) {
    const Level& level = GetLevel();
    FrameDrawList list;
    std::vector<ParticleQuad> scratch;
    FrameStats stats;
    for (auto _ : state) {
        level.Fill(list, scratch);
        stats = CountFrame(list);
        benchmark::DoNotOptimize(stats);
    }
    state.counters["drawCalls"] = stats.drawCalls;
    g_drawCalls["batched"] = stats.drawCalls;
}
BENCHMARK(BM_BatchedFrame)->Unit(benchmark::kMillisecond);

// The same level as scene objects: stickmen of ten child parts with per-renderer material copies, and
// looping particle systems, gathered by the scene renderer from the enabled components.
struct SceneLevel {
    World world;
    SceneLevel() {
        Scene& scene = world.AddScene("Bench", 0, "");
        world.ActivateScene(scene);
        scene.CreateObject("Camera")->AddComponent<Camera>()->Object()->SetPosition({10, 4, -20});
        auto base = Material::Create("Zelbo/Toon");
        base->SetFloat("_Outline", 0.04f);
        const ColorRGBA team[] = {{0.9f, 0.3f, 0.3f, 1}, {0.3f, 0.5f, 0.9f, 1}, {0.5f, 0.5f, 0.5f, 1}};
        for (int i = 0; i < kStickmen; ++i) {
            SceneObject* man = scene.CreateObject("Stickman");
            // The parent carries the grid position and no scale. Its parts need just their own
            // height and size, and end up where Level places them.
            man->SetPosition({i % 10 * 2.0f, 0, i / 10 * 2.0f});
            for (int p = 0; p < kParts; ++p) {
                SceneObject* part = scene.CreateObject("Part", man);
                part->SetLocalPosition({0, p * 0.3f, 0});
                part->SetLocalScale(Vec3(0.3f));
                auto* r = part->AddComponent<MeshRenderer>();
                r->mesh = p < 2 ? PrimitiveKind::Sphere : PrimitiveKind::Capsule;
                // The shared material has to be set first, as GetMaterial then gives this renderer
                // its own copy to colour. That makes a copy per part here, against one per
                // stickman in Level.
                r->SetSharedMaterial(0, base);
                r->GetMaterial(0)->SetColor("_Color", team[i % 3]);
            }
        }
        for (int i = 0; i < kParticleSystems; ++i) {
            SceneObject* fx = scene.CreateObject("Effect");
            fx->SetPosition({static_cast<float>(i), 0, 0});
            auto* ps = fx->AddComponent<ParticleSystem>();
            ps->settings.looping = true;
            ps->settings.emissionRate = 30;
            ps->Play();
            ps->Emit(30);  // a second of emission; no frame clock runs here
        }
    }
};

void BM_SceneFrame(benchmark::State& state) {
    // Static, so repeated calls of the benchmark reuse one scene. A second one alive beside it
    // could add its components to the gathered frame.
    static SceneLevel level;
    FrameDrawList list;
    FrameStats stats;
    for (auto _ : state) {
        SceneRenderer::BuildFrame(list, 540, 960);
        stats = CountFrame(list);
        benchmark::DoNotOptimize(stats);
    }
    state.counters["drawCalls"] = stats.drawCalls;
    g_drawCalls["scene"] = stats.drawCalls;
}
BENCHMARK(BM_SceneFrame)->Unit(benchmark::kMillisecond);

// Collects CPU times while the benchmarks report, and prints the ratios once they have finished.
// The usual console table still appears, because both overrides call the base class.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        // The time comes in the unit the benchmark was registered with. All three use
        // milliseconds, which the "ms" in the printed lines relies on.
        for (const Run& r : runs) cpuMs_[r.benchmark_name()] = r.GetAdjustedCPUTime();
        ConsoleReporter::ReportRuns(runs);
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        // A benchmark left out by a filter has no entry, and operator[] then yields 0. The base >
        // 0 checks below print a time ratio of 0.00 in that case instead of dividing by zero.
        const double base = cpuMs_["BM_UnbatchedFrame"], batched = cpuMs_["BM_BatchedFrame"];
        std::printf("draw calls per frame: %.0f batched vs %.0f unbatched (goal <= 150): ratio %.3f\n",
                    g_drawCalls["batched"], g_drawCalls["unbatched"],
                    g_drawCalls["batched"] / g_drawCalls["unbatched"]);
        std::printf("CPU per frame to build and batch: %.3f ms, %.2fx the unbatched fill\n", batched,
                    base > 0 ? batched / base : 0.0);
        const double scene = cpuMs_["BM_SceneFrame"];
        std::printf(
            "from scene components: %.0f draw calls, %.3f ms to gather and batch, %.2fx the unbatched fill\n",
            g_drawCalls["scene"], scene, base > 0 ? scene / base : 0.0);
    }

private:
    std::map<std::string, double> cpuMs_;
};

}  // namespace

int main(int argc, char** argv) {
    // Takes the library's own flags, such as a filter, out of argc and argv before the run.
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
