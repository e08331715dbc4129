// The art tools: per-renderer toon colours over one shared material, the camera image effects, and the
// configuration's editor operations that switch them through the live inspector.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/platform/Inspector.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/Screen.h"
#include "engine/render/ShaderPropertyId.h"
#include "game/GameConfig.h"
#include "support/Fixtures.h"
#include "tests/engine/render/GlTestContext.h"
#include "visuals/RenderBSC.h"
#include "visuals/RenderDepth.h"
#include "visuals/ToonOutlineMaterialBlockSetter.h"

using namespace Engine;

namespace {

// Runs the "Visuals" scene at a 180 by 320 screen. The screen size is static state shared by all
// tests, so the destructor sets it to 540 by 960 for those that follow. Tests check started before
// they look anything up, because Find goes through the active scene.
struct VisualsScene {
    Fixture::Harness h{ZELBO_TEST_FIXTURES "/render"};
    VisualsScene() {
        // The size is set before the start, so the scene already sees it while loading and in its
        // first frame.
        Screen::SetSize(180, 320);
        started = h.runtime->Start("Visuals");
        h.Frames(1);
    }
    ~VisualsScene() { Screen::SetSize(540, 960); }
    SceneObject* Find(const char* path) { return h.runtime->Scenes().GetActiveScene()->Find(path); }
    Image Draw(RenderTest::GlContext& gl, const char* dump) {
        FrameDrawList list;
        // The draw list is built anew on each call, so a component changed between two calls shows
        // in the next image without stepping a frame.
        SceneRenderer::BuildFrame(list, gl.window->Width(), gl.window->Height());
        return gl.Draw(list, dump);
    }
    bool started = false;
};

// True when the channel is above 0.3 and more than twice each of the other two. The modulo wraps
// the index, so channel 2 is compared with 0 and 1. For channel 0, (0.8, 0.3, 0.1) passes since
// 0.8 > 0.6, while (0.8, 0.5, 0.1) fails since 0.8 < 1.0.
bool Dominant(const ColorRGBA& c, int channel) {
    const float v[3] = {c.r, c.g, c.b};
    return v[channel] > 0.3f && v[channel] > 2 * v[(channel + 1) % 3] &&
           v[channel] > 2 * v[(channel + 2) % 3];
}

}  // namespace

TEST(ToonSetters, RenderersSharingOneMaterialWearTheirOwnColoursAndTheMaterialStaysAsAuthored) {
    VisualsScene s;
    ASSERT_TRUE(s.started);
    auto* left = s.Find("Left")->GetComponent<MeshRenderer>();
    auto* right = s.Find("Right")->GetComponent<MeshRenderer>();
    // The rest of the test depends on this: with two separate materials, different colours would
    // prove nothing about the property blocks.
    ASSERT_EQ(left->GetSharedMaterial(), right->GetSharedMaterial());
    const auto shared = left->GetSharedMaterial();
    EXPECT_EQ(shared->GetColor("_Color"), ColorRGBA::White());

    using Tovik::ToonMaterialBlockSetter;
    // The setters wrote these blocks in Start, during the frame that the fixture stepped.
    const MaterialPropertyBlock* l = left->PropertyBlock(0);
    const MaterialPropertyBlock* r = right->PropertyBlock(0);
    ASSERT_TRUE(l && r);
    EXPECT_EQ(l->GetColor(ToonMaterialBlockSetter::COLOR), ColorRGBA(1, 0, 0, 1));
    EXPECT_EQ(r->GetColor(ToonMaterialBlockSetter::COLOR), ColorRGBA(0, 0, 1, 1));
    EXPECT_FALSE(l->HasProperty(ToonMaterialBlockSetter::MAIN_TEX)) << "no texture set: the material's stays";
    EXPECT_EQ(r->GetColor(Tovik::ToonOutlineMaterialBlockSetter::OUTLINE_COLOR), ColorRGBA(0, 1, 0, 1));
    EXPECT_FLOAT_EQ(r->GetFloat(Tovik::ToonOutlineMaterialBlockSetter::OUTLINE), 0.05f);

    // Reading the values back from the shader fills the fields from the shared material.
    auto* setter = s.Find("Left")->GetComponent<ToonMaterialBlockSetter>();
    setter->GetPropertiesFromShader();
    EXPECT_EQ(setter->color, ColorRGBA::White());
    EXPECT_EQ(setter->mainTexture, shared->GetTexture("_MainTex"));
    EXPECT_NE(setter->mainTexture, nullptr);

    // Placed after the block checks, which do not use gl; the drawing below does.
    REQUIRE_GL();
    const Image img = s.Draw(gl, "toon_setters");
    Camera* cam = Camera::Main();
    // Left still draws red although its setter's color field is now white: GetPropertiesFromShader
    // fills the fields only, and the block changes again only through SetPropertyBlock.
    EXPECT_TRUE(Dominant(PixelAt(img, cam->WorldToScreenPoint({-1.5f, 2, 0})), 0));
    EXPECT_TRUE(Dominant(PixelAt(img, cam->WorldToScreenPoint({1.5f, 2, 0})), 2));
    EXPECT_EQ(shared->GetColor("_Color"), ColorRGBA::White());
}

TEST(ScreenEffects, ZeroSaturationGreysTheImageAndNoShaderPassesItThrough) {
    REQUIRE_GL();
    VisualsScene s;
    ASSERT_TRUE(s.started);
    // Drawn before the effect is enabled, as the reference for the pass-through comparison further
    // down.
    const Image plain = s.Draw(gl, "effects_plain");
    auto* bsc = s.Find("Main Camera")->GetComponent<RenderBSC>();
    bsc->saturation = 0;
    bsc->SetEnabled(true);
    const Image grey = s.Draw(gl, "effects_grey");
    // Samples every third pixel both ways. The tolerance allows for rounding to 8 bits: channels
    // two steps apart (2/255) pass, three steps apart (3/255) fail.
    for (int y = 0; y < grey.Height(); y += 3)
        for (int x = 0; x < grey.Width(); x += 3) {
            const ColorRGBA c = grey.GetPixel(x, y);
            ASSERT_LE(std::max({std::abs(c.r - c.g), std::abs(c.g - c.b), std::abs(c.r - c.b)}), 2.5f / 255)
                << x << "," << y;
        }
    ASSERT_NE(bsc->ScreenMaterial(), nullptr);

    // With no shader EffectMaterial returns null before it touches the stored material, so the
    // image must match the plain one exactly. The old material is still held until the effect is
    // disabled.
    bsc->curShader = nullptr;
    const Image through = s.Draw(gl, "effects_through");
    EXPECT_EQ(through.Pixels(), plain.Pixels());
    bsc->SetEnabled(false);
    EXPECT_EQ(bsc->ScreenMaterial(), nullptr) << "the material goes when the effect is switched off";
}

TEST(ScreenEffects, AMissingOrUnsupportedShaderSwitchesTheEffectOffAtItsFirstFrame) {
    VisualsScene s;
    ASSERT_TRUE(s.started);
    const Shader unsupported("Test/Unsupported", ShaderProgram::EffectBSC, BlendMode::Opaque,
                             RenderQueue::Overlay, {}, false);
    SceneObject* cam = s.Find("Main Camera");
    // The three effects cover the cases of ScreenEffect::Start: a has an unsupported shader, b has
    // none, and c has a usable one and must stay on.
    auto* a = cam->AddComponent<RenderBSC>();
    a->curShader = &unsupported;
    auto* b = cam->AddComponent<RenderDepth>();
    auto* c = cam->AddComponent<RenderDepth>();
    c->curShader = Shader::Find("Hidden/DepthGrey");
    // Start runs within this frame, so the enabled states mean nothing before it.
    s.h.Frames(1);
    EXPECT_FALSE(a->Enabled());
    EXPECT_FALSE(b->Enabled());
    EXPECT_TRUE(c->Enabled());
}

TEST(Inspector, ConfigurationEditsRunTheirOperationsOnTheMainCamera) {
    VisualsScene s;
    ASSERT_TRUE(s.started);
    SceneObject* cam = s.Find("Main Camera");
    auto* bsc = cam->GetComponent<RenderBSC>();
    auto* depth = cam->GetComponent<RenderDepth>();
    auto* volume = cam->GetComponent<PostProcessVolume>();
    Zelbo::GameConfig config;
    const TypeInfo& type = TypeOf<Zelbo::GameConfig>();

    // The order of the cases matters, since each one runs on the state left by those before it.
    // Saturation is set while the shifter is on, and the later switch-off must leave it at 0.25.
    struct Case {
        const char* field;
        nlohmann::json value;
        std::function<bool()> holds;
    } cases[] = {
        {"visualSettings.colorShifter", true, [&] { return bsc->Enabled(); }},
        {"visualSettings.saturation", 0.25, [&] { return bsc->saturation == 0.25f && bsc->Enabled(); }},
        {"visualSettings.contrast", 2, [&] { return bsc->contrast == 2.0f; }},
        {"visualSettings.colorShifter", false, [&] { return !bsc->Enabled() && bsc->saturation == 0.25f; }},
        {"visualSettings.grayScale", true, [&] { return depth->Enabled(); }},
        {"visualSettings.postProcess", true, [&] { return volume->Enabled(); }},
        {"visualSettings.postProcess", false, [&] { return !volume->Enabled(); }},
    };
    // Each edit is checked three ways: it is accepted, its operation reached the component, and
    // the field reads back equal. JSON numbers compare by value, so the integer 2 equals a float
    // 2.0, and 0.25 survives the trip through float exactly.
    for (const Case& c : cases) {
        ASSERT_TRUE(Inspector::SetField(type, &config, c.field, c.value)) << c.field;
        EXPECT_TRUE(c.holds()) << c.field << " = " << c.value;
        EXPECT_EQ(Inspector::GetField(type, &config, c.field), c.value) << c.field;
    }

    LogCapture log;
    EXPECT_FALSE(Inspector::SetField(type, &config, "visualSettings.nothing", 1));
    EXPECT_FALSE(Inspector::SetField(type, &config, "visualSettings.saturation", "much"));
    EXPECT_TRUE(log.ContainsText("visualSettings.saturation"));
    EXPECT_EQ(config.visualSettings.saturation, 0.25f) << "a value that does not fit changes nothing";

    // Without the component on the main camera the operation says so and changes nothing.
    bsc->Destroy();
    s.h.Frames(1);
    // Drops the messages of the refused edits above, so the next check can only match this edit's
    // own message.
    log.Clear();
    // The edit still succeeds, because the value fits the field; the missing component shows up
    // only in the log.
    EXPECT_TRUE(Inspector::SetField(type, &config, "visualSettings.colorShifter", true));
    EXPECT_TRUE(log.ContainsText("the main camera has no RenderBSC component"));
}
