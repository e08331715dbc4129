// Materials, copies, property blocks and the batching of equal materials.
#include <gtest/gtest.h>

#include "engine/render/RenderBatch.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShaderPropertyId.h"

using namespace Engine;

// Checks materials and batching without a GL context. Property names become ids, materials keep
// values over their shader's defaults, and AddMesh and AddParticles put them in a FrameDrawList.
// BuildBatches then groups that list for one camera, while NullRenderer and CountFrame report how
// many draws the frame takes.
TEST(ShaderPropertyId, SameNameSameIdAndNamesComeBack) {
    const int color = ShaderPropertyId::Of("_Color");
    EXPECT_EQ(color, ShaderPropertyId::Of(std::string("_Color")));
    EXPECT_NE(color, ShaderPropertyId::Of("_TintColor"));
    EXPECT_EQ(ShaderPropertyId::NameOf(color), "_Color");
    EXPECT_EQ(ShaderPropertyId::NameOf(-1), "");
}

TEST(Material, ShaderDefaultsCopiesAndUnknownShaders) {
    auto toon = Material::Create("Zelbo/Toon", "Body");
    EXPECT_EQ(toon->GetColor("_Color"), ColorRGBA::White());
    EXPECT_EQ(toon->GetColor("_SColor"), ColorRGBA(0.5f, 0.5f, 0.5f, 1));
    EXPECT_EQ(toon->GetTexture("_MainTex"), nullptr);
    EXPECT_FALSE(toon->HasProperty(ShaderPropertyId::Of("_NoSuchThing")));

    auto tex = Texture::Solid("dash", {1, 0, 0, 1});
    toon->SetTexture("_MainTex", tex);
    toon->SetFloat("_Outline", 0.05f);
    // A copy starts with the same values and shares the texture object; later changes to it must
    // not reach the original, as the checks on `toon` show.
    auto copy = toon->Copy();
    EXPECT_EQ(copy->Name(), "Body (Instance)");
    EXPECT_EQ(copy->GetTexture("_MainTex"), tex);
    copy->SetColor("_Color", {0, 1, 0, 1});
    copy->SetTexture("_MainTex", nullptr);  // "none" is a value of its own
    EXPECT_EQ(toon->GetColor("_Color"), ColorRGBA::White());
    EXPECT_EQ(toon->GetTexture("_MainTex"), tex);
    EXPECT_EQ(copy->GetTexture("_MainTex"), nullptr);
    EXPECT_FLOAT_EQ(copy->GetFloat("_Outline"), 0.05f);

    try {
        // The message has to name both the unknown shader and the material that asked for it.
        Material::Create("Zelbo/NoSuchShader", "Rock");
        FAIL() << "expected an error";
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("Zelbo/NoSuchShader"), std::string::npos);
        EXPECT_NE(std::string(e.what()).find("Rock"), std::string::npos);
    }
}

// Eight meshes fall into four batches: four plain white boxes, one box with the red copy, two
// boxes with equal red blocks, and one sphere.
TEST(Batching, EqualMaterialsShareADrawAndBlocksOrValuesSplitThem) {
    auto shared = Material::Create("Zelbo/Unlit");
    auto equalCopy = shared->Copy();
    auto otherCopy = shared->Copy();
    // Ends up as red as the block below, but a colour in the material and a colour in a block do
    // not join: merged, there would be three batches.
    otherCopy->SetColor("_Color", {1, 0, 0, 1});
    MaterialPropertyBlock red;
    red.SetColor("_Color", {1, 0, 0, 1});
    MaterialPropertyBlock red2 = red;
    const Mesh& box = *Mesh::Primitive(PrimitiveKind::Box);
    const Mesh& sphere = *Mesh::Primitive(PrimitiveKind::Sphere);

    FrameDrawList list;
    RenderCamera cam;
    list.AddCamera(cam);
    list.AddMesh(box, *shared, Mat4(1));
    list.AddMesh(box, *equalCopy, Mat4(1));      // same values: same batch
    list.AddMesh(box, *otherCopy, Mat4(1));      // red copy
    list.AddMesh(box, *shared, Mat4(1), &red);   // block, own batch
    list.AddMesh(box, *shared, Mat4(1), &red2);  // equal block: joins it
    list.AddMesh(sphere, *shared, Mat4(1));      // other mesh
    MaterialPropertyBlock empty;
    list.AddMesh(box, *shared, Mat4(1), &empty);  // an empty block is no block
    // The last argument is the layer. It does not split the batch; it only decides whether a
    // camera's mask lets the mesh through.
    list.AddMesh(box, *shared, Mat4(1), nullptr, 5);

    const std::vector<RenderBatch> all = BuildBatches(list, cam);
    ASSERT_EQ(all.size(), 4u);
    // The plain boxes: `shared`, its equal copy, the one with the empty block and the one on layer
    // 5.
    EXPECT_EQ(all[0].instances.size(), 4u);
    EXPECT_EQ(shared->GetColor("_Color"), ColorRGBA::White()) << "blocks leave the shared material alone";

    // Clears bit 5 alone, which removes the layer 5 box and leaves three.
    cam.cullingMask = ~(1u << 5);
    EXPECT_EQ(BuildBatches(list, cam)[0].instances.size(), 3u);

    // The first argument turns counting on; without it the numbers stay at zero. Render uses the
    // camera stored in the list, whose mask was not changed, so all 8 meshes count.
    NullRenderer counting(true), silent;
    counting.Render(list, 540, 960);
    EXPECT_EQ(counting.Stats().drawCalls, 4);
    EXPECT_EQ(counting.Stats().meshDraws, 8);
    silent.Render(list, 540, 960);
    EXPECT_EQ(silent.Stats().drawCalls, 0);
}

TEST(Batching, BlendedBatchesDrawAfterOpaqueFarthestFirst) {
    auto opaque = Material::Create("Zelbo/Toon");
    // A width above zero gives the batch an outline, which costs a second draw call.
    opaque->SetFloat("_Outline", 0.02f);
    auto glass = Material::Create("Zelbo/UnlitTransparent");
    auto spark = Material::Create("Zelbo/ParticlesAdditive");
    const Mesh& quad = *Mesh::Primitive(PrimitiveKind::Quad);
    FrameDrawList list;
    RenderCamera cam;
    list.AddCamera(cam);
    const ParticleQuad near[] = {{{0, 0, -5}, 1, 0, ColorRGBA::White()},
                                 {{0, 0, 8}, 1, 0, ColorRGBA::White()}};
    // Added in the reverse of the expected drawing order, so a plain pass in list order would
    // fail.
    list.AddParticles(*spark, near);
    // At z = 20 the glass lies behind both particles (z = -5 and 8), so it must be drawn before
    // them.
    list.AddMesh(quad, *glass, glm::translate(Mat4(1), Vec3(0, 0, 20)));
    list.AddMesh(quad, *opaque, Mat4(1));
    const std::vector<RenderBatch> b = BuildBatches(list, cam);
    ASSERT_EQ(b.size(), 3u);
    EXPECT_EQ(b[0].shader, &Shader::Toon());
    EXPECT_TRUE(b[0].outline);
    EXPECT_EQ(b[1].shader->Name(), "Zelbo/UnlitTransparent");
    EXPECT_EQ(b[2].kind, BatchKind::Particles);
    // The particle at z = 8 was given second and has to come first.
    EXPECT_FLOAT_EQ(b[2].quads[0].position.z, 8) << "particles sorted back to front";
    EXPECT_EQ(CountFrame(list).drawCalls, 2 + 1 + 1);  // outlined toon, glass, sparks (no sky set)
}
