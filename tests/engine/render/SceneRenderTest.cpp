// Render components in a loaded scene: the frame they build, per-renderer looks, particle effects that
// clean up after themselves, and the window path with a screenshot of frame N.
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/Screen.h"
#include "engine/render/ShaderPropertyId.h"
#include "support/Fixtures.h"
#include "tests/engine/render/GlTestContext.h"

using namespace Engine;

namespace {

// Starts a fixture scene at 180x320 and runs one frame. The screen size, the render settings and
// the attached window are static state shared by the tests, so the destructor puts them back. Its
// body runs before h is destroyed, so the renderer detaches while the runtime still exists.
struct RenderScene {
    Fixture::Harness h{ZELBO_TEST_FIXTURES "/render"};
    explicit RenderScene(const std::string& scene = "Render") {
        Screen::SetSize(180, 320);
        // Stored instead of asserted, because the fatal gtest macros cannot be used in a
        // constructor. Tests that need a good scene assert it themselves.
        started = h.runtime->Start(scene);
        h.Frames(1);
    }
    ~RenderScene() {
        SceneRenderer::Detach();
        RenderSettings::Reset();
        Screen::SetSize(540, 960);
    }
    // Looks in the active scene by slash-separated path, and gives null when nothing is there,
    // which the effect test relies on.
    SceneObject* Find(const char* path) { return h.runtime->Scenes().GetActiveScene()->Find(path); }
    bool started = false;
};

// A switchable grey effect, as image-effect components on a camera are.
class GreyEffect : public SceneComponent, public IImageEffect {
public:
    bool hasShader = true;
    // A null material means the effect has no pass this frame. Otherwise a new material is made on
    // every call, so nothing set on an earlier one carries over.
    std::shared_ptr<const Material> EffectMaterial() override {
        if (!hasShader) return nullptr;
        auto m = Material::Create("Hidden/LuminosityGrey");
        m->SetFloat("_Luminosity", 1);
        return m;
    }
};

}  // namespace

TEST(SceneRender, ImageEffectComponentsSwitchTheirPassOnTheirCamera) {
    RenderScene s;
    ASSERT_TRUE(s.started);
    SceneObject* cam = s.Find("Main Camera");
    auto* effect = cam->AddComponent<GreyEffect>();
    // Builds a fresh frame on each call, so a switch made just before it shows up in the count.
    // at(0) throws if the scene yields no camera.
    const auto effects = [] {
        FrameDrawList list;
        SceneRenderer::BuildFrame(list, 180, 320);
        return list.Cameras().at(0).imageEffects.size();
    };
    EXPECT_EQ(effects(), 1u);
    effect->SetEnabled(false);
    EXPECT_EQ(effects(), 0u);
    effect->SetEnabled(true);
    effect->hasShader = false;  // no shader: the image passes through
    EXPECT_EQ(effects(), 0u);
}

TEST(SceneRender, ComponentsBuildTheFrameAndBlocksKeepTheSharedMaterial) {
    RenderScene s;
    ASSERT_TRUE(s.started);
    Camera* main = Camera::Main();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->Object()->Name(), "Main Camera");
    // The camera looks straight at (0, 2, 0), so the point lands in the middle of the 180x320
    // screen.
    const Vec3 centre = main->WorldToScreenPoint({0, 2, 0});
    EXPECT_NEAR(centre.x, 90, 1e-3f);
    EXPECT_NEAR(centre.y, 160, 1e-3f);

    auto* left = s.Find("Left")->GetComponent<MeshRenderer>();
    auto* right = s.Find("Right")->GetComponent<MeshRenderer>();
    ASSERT_EQ(left->GetSharedMaterial(), right->GetSharedMaterial()) << "one material file, loaded once";
    MaterialPropertyBlock block;
    left->GetPropertyBlock(block);
    EXPECT_TRUE(block.IsEmpty());
    block.SetColor(ShaderPropertyId::Of("_Color"), {1, 0, 0, 1});
    left->SetPropertyBlock(block);
    // The same block is refilled after being handed to the left renderer. Left must stay red in
    // the pixel check below, so a renderer may not share the caller's block.
    block.SetColor(ShaderPropertyId::Of("_Color"), {0, 0, 1, 1});
    right->SetPropertyBlock(block);

    FrameDrawList list;
    SceneRenderer::BuildFrame(list, 180, 320);
    EXPECT_EQ(list.Cameras().size(), 1u);
    EXPECT_EQ(list.Meshes().size(), 3u);
    // The light takes its direction from the forward axis of the sun object.
    EXPECT_EQ(list.Light().direction, s.Find("Sun")->Forward());
    EXPECT_EQ(list.Sky()->GetColor("_TopColor"), ColorRGBA(0.2f, 0.4f, 0.9f, 1));
    // Left and Right share a mesh material but carry different blocks, so they cannot merge: the
    // floor and the two quads make three batches. Without blocks the quads share one draw, as the
    // window test counts.
    EXPECT_EQ(BuildBatches(list, list.Cameras()[0]).size(), 3u);
    // Blocks are laid over the material at draw time, so the shared one must still be white.
    EXPECT_EQ(left->GetSharedMaterial()->GetColor("_Color"), ColorRGBA::White());

    // A per-renderer copy changes this renderer only.
    auto own = right->GetMaterial();
    // GetMaterial gives the right renderer a copy of its own, while the left one keeps the shared
    // material.
    ASSERT_NE(own, left->GetSharedMaterial());
    own->SetColor("_Color", {0, 1, 0, 1});
    EXPECT_EQ(right->GetMaterial(), own) << "the copy is made once";
    EXPECT_EQ(left->GetSharedMaterial()->GetColor("_Color"), ColorRGBA::White());

    {
        REQUIRE_GL();
        const Image img = gl.Draw(
            [&] {
                FrameDrawList l;
                SceneRenderer::BuildFrame(l, gl.window->Width(), gl.window->Height());
                return l;
            }(),
            "scene_blocks");
        // These are the centres of the two quads. Right's own material is green by now, so a blue
        // pixel there proves that its block is applied last.
        const Vec3 l = main->WorldToScreenPoint({-1.5f, 2, 0}), r = main->WorldToScreenPoint({1.5f, 2, 0});
        EXPECT_TRUE(ColorNear(PixelAt(img, l), {1, 0, 0}));
        EXPECT_TRUE(ColorNear(PixelAt(img, r), {0, 0, 1}))
            << "the block's colour wins over the renderer's own material";
    }

    // A body drawn between physics states moves its whole subtree for this frame only.
    SceneRenderer::SetVisualPose(*s.Find("Left"),
                                 glm::translate(Mat4(1), Vec3(-1.5f, 3, 0)) * glm::scale(Mat4(1), Vec3(2)));
    SceneRenderer::BuildFrame(list, 180, 320);
    // model[3] is the translation column of a glm matrix. Index 1 is the posed Left, now at y = 3,
    // and index 2 is Right, still at y = 2.
    EXPECT_NEAR(list.Meshes()[1].model[3].y, 3, 1e-4f);
    EXPECT_NEAR(list.Meshes()[2].model[3].y, 2, 1e-4f);
    // Poses stay set until cleared, so this has to come before the next frame is built from the
    // real transforms.
    SceneRenderer::ClearVisualPoses();

    s.Find("Left")->SetActive(false);
    SceneRenderer::BuildFrame(list, 180, 320);
    // The list is reused, so BuildFrame has to replace the old contents: two meshes remain, not
    // three plus two.
    EXPECT_EQ(list.Meshes().size(), 2u) << "inactive objects draw nothing";
}

TEST(SceneRender, EffectCopyPlaysWithItsChildrenAndDestroysItselfWhenDone) {
    RenderScene s;
    ASSERT_TRUE(s.started);
    SceneObject* effect = s.Find("Effect");
    auto* root = effect->GetComponent<ParticleSystem>();
    auto* child = s.Find("Effect/Sparkle")->GetComponent<ParticleSystem>();
    // The effect is inactive in the scene file, so nothing has played yet.
    EXPECT_FALSE(root->IsAlive());
    effect->SetActive(true);  // plays on awake; Play() takes the children along
    EXPECT_TRUE(root->IsPlaying());
    EXPECT_TRUE(child->IsPlaying());
    s.h.Frames(1);
    EXPECT_EQ(root->ParticleCount(), 12u);
    EXPECT_EQ(child->ParticleCount(), 5u);

    FrameDrawList list;
    SceneRenderer::BuildFrame(list, 180, 320);
    // One draw for each particle system, holding 12 + 5 = 17 quads together.
    ASSERT_EQ(list.ParticleDraws().size(), 2u);
    EXPECT_EQ(list.Particles().size(), 17u);

    s.h.Frames(40);  // 0.67 s: the root's particles are gone, the child's (0.8 s) are not
    EXPECT_EQ(root->ParticleCount(), 0u);
    EXPECT_FALSE(effect->IsDestroyed());
    // 1 + 40 + 12 frames is about 0.88 s, past the child's 0.8 s. The object is then looked up by
    // path, as the old pointers may no longer be used.
    s.h.Frames(12);
    EXPECT_EQ(s.Find("Effect"), nullptr) << "destroyed once it and its children finished";
}

TEST(SceneRender, BadRenderDataFailsTheSceneNamingFileObjectAndField) {
    // The words in mentions must all appear in one and the same error entry: the object, then what
    // is wrong with it.
    struct Case {
        const char* scene;
        const char* mentions[3];
    } cases[] = {
        {"BadMaterial", {"Rock", "materials", "Broken.json"}},
        {"BadParticles", {"Smoke", "startSize", "[min, max]"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        // Has to exist before the scene, because the loading errors are logged inside the
        // RenderScene constructor.
        LogCapture log;
        RenderScene s(c.scene);
        EXPECT_GT(s.h.runtime->Scenes().LoadErrors(), 0);
        bool named = false;
        for (const LogEntry& e : log.Entries()) {
            if (e.level != LogLevel::Error) continue;
            // Starts as true for each error entry and drops to false at the first missing word.
            // The loop stops at a full match, so a later entry cannot undo it.
            named = true;
            for (const char* m : c.mentions) named = named && e.text.find(m) != std::string::npos;
            if (named) break;
        }
        EXPECT_TRUE(named);
    }
}

TEST(SceneRender, AttachedWindowDrawsEachFrameAndSavesTheRequestedOne) {
    // Comes before s, so that ~RenderScene detaches the renderer while gl is still there.
    REQUIRE_GL();
    RenderScene s;
    ASSERT_TRUE(s.started);
    TempDir dir;
    const auto file = dir.path / "frame.png";
    int overlayCalls = 0;
    // Paints a magenta band over the top 20 pixels, y = 300 to 320 with y pointing up. The lambda
    // holds overlayCalls by reference, so it must be removed before this test returns.
    const int overlay = SceneRenderer::AddOverlay(0, [&](FrameDrawList& frame, int w, int h) {
        ++overlayCalls;
        frame.Ui().AddRect({0, static_cast<float>(h) - 20}, {static_cast<float>(w), static_cast<float>(h)},
                           {1, 0, 1, 1});
    });
    SceneRenderer::Attach(gl.window.get(), gl.renderer.get());
    SceneRenderer::SetScreenshot(file.string(), 3);
    // Two frames are one short of the requested third. The next three pass it, making five frames
    // and five overlay calls.
    s.h.Frames(2);
    EXPECT_FALSE(SceneRenderer::ScreenshotTaken());
    s.h.Frames(3);
    EXPECT_TRUE(SceneRenderer::ScreenshotTaken());
    EXPECT_EQ(overlayCalls, 5);
    SceneRenderer::RemoveOverlay(overlay);
    const Image shot = Image::LoadPng(file);
    // Set this variable to a folder to keep a copy of the picture, as the temporary one belongs to
    // the test.
    if (const char* d = std::getenv("ZELBO_RENDER_DUMP"))
        shot.SavePng(std::filesystem::path(d) / "scene_frame3.png");
    EXPECT_TRUE(ColorNear(shot.GetPixel(90, 315), {1, 0, 1}));  // the overlay band
    const Vec3 quad = Camera::Main()->WorldToScreenPoint({-1.5f, 2, 0});
    EXPECT_TRUE(ColorNear(PixelAt(shot, quad), {1, 1, 1}));
    EXPECT_TRUE(ColorNear(shot.GetPixel(90, 290), {0.2f, 0.4f, 0.9f}, 0.08f));  // sky near the top
    // The two quads carry no property blocks here, so they go out in a single draw.
    EXPECT_EQ(SceneRenderer::LastStats().drawCalls, 1 + 1 + 1 + 1);             // floor, quads, sky, overlay
}

TEST(SceneRender, LocalSpaceParticlesFollowTheirObjectAndWorldSpaceOnesStayBehind) {
    RenderScene s;
    ASSERT_TRUE(s.started);
    Scene& scene = *s.h.runtime->Scenes().GetActiveScene();
    std::vector<ParticleSystem*> systems;
    // Both systems emit one motionless particle at the origin before their object moves to x = 3.
    // No frame runs in between, so the difference must come from AppendQuads: local space applies
    // the object's current transform, world space keeps the place of emission.
    for (ParticleSpace space : {ParticleSpace::Local, ParticleSpace::World}) {
        SceneObject* o = scene.CreateObject("Trail");
        auto* ps = o->AddComponent<ParticleSystem>();
        ps->simulationSpace = space;
        ps->settings.startSpeed = 0;
        ps->settings.startLifetime = 5;
        ps->settings.shape = EmitterShape::Point;
        ps->Emit(1);
        o->SetPosition({3, 0, 0});
        systems.push_back(ps);
    }
    std::vector<ParticleQuad> local, world;
    systems[0]->AppendQuads(local);
    systems[1]->AppendQuads(world);
    ASSERT_EQ(local.size(), 1u);
    ASSERT_EQ(world.size(), 1u);
    EXPECT_NEAR(local[0].position.x, 3, 1e-5f);
    EXPECT_NEAR(world[0].position.x, 0, 1e-5f);
}
