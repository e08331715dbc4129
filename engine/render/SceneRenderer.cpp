/*
 * Gathers the visible components into a draw list and draws it once per frame. RenderModule calls
 * RenderFrame in the runtime's rendering stage; it builds the list, renders it, runs the
 * after-draw hook, captures and then presents, in that order. The static functions share one
 * State, and RenderFrame returns at once unless both a window and a renderer are attached. Visual
 * poses are applied while the list is built and dropped after presenting.
 */
#include "engine/render/SceneRenderer.h"

#include <algorithm>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/DirectionalLight.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Screen.h"

namespace Engine {

namespace {

struct OverlayEntry {
    int handle;
    int order;
    SceneRenderer::Overlay draw;
};

struct State {
    Window* window = nullptr;
    Renderer* renderer = nullptr;
    std::optional<FrameCapture> capture;
    std::vector<OverlayEntry> overlays;
    std::function<void()> afterDraw;
    std::unordered_map<const SceneObject*, Mat4> corrections;  // visual pose times inverse world pose
    int nextHandle = 1;
    FrameDrawList list;
    std::vector<ParticleQuad> scratch;
    FrameStats stats;
    bool warnedNoCamera = false;
};

State& S() {
    static State state;
    return state;
}

bool Visible(const SceneComponent* c) {
    return c->IsActiveAndEnabled() && !c->IsDestroyed() && c->Object();
}

// Draws the frame from the runtime's render step.
class RenderModule final : public RuntimeModule {
public:
    void Render() override { SceneRenderer::RenderFrame(); }
};
// The variable exists for its initialiser, which registers the module during static
// initialisation.
[[maybe_unused]] const bool g_registered = RuntimeModules::Register(
    FrameStage::Rendering, [] { return std::unique_ptr<RuntimeModule>(new RenderModule()); });

}  // namespace

void SceneRenderer::Attach(Window* window, Renderer* renderer) {
    S().window = window;
    S().renderer = renderer;
    if (window) Screen::SetSize(window->Width(), window->Height());
}

// Overlays and a screenshot request are kept and apply again after the next Attach; the after-draw
// hook has to be set anew.
void SceneRenderer::Detach() {
    S().window = nullptr;
    S().renderer = nullptr;
    S().list.Clear();
    S().afterDraw = nullptr;
}

bool SceneRenderer::Attached() {
    return S().window && S().renderer;
}

void SceneRenderer::SetScreenshot(std::string path, std::vector<int> frames) {
    // Replaces an earlier request together with its progress.
    S().capture.emplace(std::move(path), std::move(frames));
}
bool SceneRenderer::ScreenshotTaken() {
    return S().capture && S().capture->Done();
}

int SceneRenderer::AddOverlay(int order, Overlay overlay) {
    // Handles count up and are not reused, so removing an old one twice cannot hit a newer
    // overlay.
    const int handle = S().nextHandle++;
    auto& v = S().overlays;
    v.push_back({handle, order, std::move(overlay)});
    // Stability keeps equal orders as they were added: orders 5, 0, 5 draw as second, first,
    // third.
    std::stable_sort(v.begin(), v.end(),
                     [](const OverlayEntry& a, const OverlayEntry& b) { return a.order < b.order; });
    return handle;
}

void SceneRenderer::SetAfterDraw(std::function<void()> hook) {
    S().afterDraw = std::move(hook);
}

void SceneRenderer::RemoveOverlay(int handle) {
    std::erase_if(S().overlays, [handle](const OverlayEntry& e) { return e.handle == handle; });
}

void SceneRenderer::SetVisualPose(const SceneObject& object, const Mat4& visualWorld) {
    // Stores the step from the real pose to the shown one, so that it can move children too. With
    // the object at x = 2 and shown at x = 3 the step is +1, and a child at x = 5 is drawn at x =
    // 6. The world pose is read here, so set this after the object has moved.
    S().corrections[&object] = visualWorld * glm::inverse(object.LocalToWorld());
}

void SceneRenderer::ClearVisualPoses() {
    S().corrections.clear();
}

namespace {
// The world matrix to draw an object with: its own, moved along with the nearest ancestor shown elsewhere.
Mat4 DrawMatrix(const SceneObject& o) {
    const auto& corrections = S().corrections;
    if (corrections.empty()) return o.LocalToWorld();
    // The search starts at the object itself, so its own pose wins over a parent's; corrections
    // are not combined.
    for (const SceneObject* a = &o; a; a = a->Parent()) {
        auto it = corrections.find(a);
        if (it != corrections.end()) return it->second * o.LocalToWorld();
    }
    return o.LocalToWorld();
}
}  // namespace

void SceneRenderer::BuildFrame(FrameDrawList& list, int width, int height) {
    list.Clear();
    for (Camera* c : Camera::AllCameras()) {
        if (!Visible(c)) continue;
        RenderCamera rc = c->ToRenderCamera();
        // The size of this target replaces whatever the component filled in, which keeps the
        // aspect right for it.
        rc.pixelWidth = width;
        rc.pixelHeight = height;
        list.AddCamera(rc);
    }
    if (DirectionalLight* light = DirectionalLight::Active(); light && Visible(light))
        list.SetLight(light->ToLightData());
    list.SetSky(RenderSettings::Skybox());
    for (MeshRenderer* r : MeshRenderer::All()) {
        if (!Visible(r)) continue;
        const SceneObject& o = *r->Object();
        const Mesh& mesh = r->GetMesh();
        const Mat4 model = DrawMatrix(o);
        for (size_t i = 0; i < r->materials.size(); ++i) {
            // An empty slot is skipped without shifting the others: i still pairs each material
            // with its own property block.
            if (!r->materials[i]) continue;
            list.AddMesh(mesh, *r->materials[i], model, r->PropertyBlock(i), o.Layer());
        }
    }
    std::vector<ParticleQuad>& scratch = S().scratch;
    for (ParticleSystem* p : ParticleSystem::All()) {
        if (!Visible(p)) continue;
        // clear() keeps the capacity, so the buffer is reused between systems and frames.
        scratch.clear();
        p->AppendQuads(scratch);
        list.AddParticles(p->DrawMaterial(), scratch, p->Object()->Layer());
    }
    // Overlays run last and see the complete list. They must not add or remove overlays, since
    // that changes the vector being walked.
    for (const OverlayEntry& e : S().overlays) e.draw(list, width, height);
}

void SceneRenderer::RenderFrame() {
    State& s = S();
    if (!s.window || !s.renderer) return;
    const int w = s.window->Width(), h = s.window->Height();
    Screen::SetSize(w, h);
    BuildFrame(s.list, w, h);
    // Warns once per run, not every frame; the flag is not reset.
    if (s.list.Cameras().empty() && !s.warnedNoCamera) {
        s.warnedNoCamera = true;
        Log::Warning("SceneRenderer: no enabled Camera in the loaded scenes; only the UI is drawn");
    }
    s.renderer->Render(s.list, w, h);
    // Copied so that LastStats still answers after the renderer is detached.
    s.stats = s.renderer->Stats();
    if (s.afterDraw) s.afterDraw();
    if (s.capture) {
        try {
            s.capture->AfterRender(Time::FrameCount(), *s.window);
        } catch (const std::exception& e) {
            // Dropping the request stops a retry every frame. ScreenshotTaken then stays false, so
            // a caller waiting for it needs another way to stop.
            Log::Error(std::string("Screenshot: ") + e.what());
            s.capture.reset();
        }
    }
    s.window->Present();
    // A pose lasts one frame and must be set again before the next.
    s.corrections.clear();
}

FrameStats SceneRenderer::LastStats() {
    return S().stats;
}

}  // namespace Engine
