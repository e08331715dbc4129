// Pixel checks of the GL renderer in an offscreen context: sky, toon lighting and outline, property
// blocks, particles, image effects and UI quads.
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/ShaderPropertyId.h"
#include "support/TempDir.h"
#include "tests/engine/render/GlTestContext.h"

using namespace Engine;

namespace {

// Draws small scenes with the real GL renderer and compares chosen pixels, and in some tests the
// renderer's counters, with what the scene must give. A test builds a GlScene, adds lights and
// meshes to its FrameDrawList, hands the list to gl.Draw and reads the returned image. Sample
// points come either as fixed pixels or from the scene camera's WorldToScreenPoint, so camera and
// window must agree on size. The window and renderer live as long as the process, and Stats() is
// read right after the draw it describes.
Mat4 Trs(Vec3 p, Quat r, Vec3 s) {
    // The rightmost matrix acts first: a point is scaled, then rotated, then moved, so the
    // position is not affected by the scale.
    return glm::translate(Mat4(1), p) * glm::mat4_cast(r) * glm::scale(Mat4(1), s);
}

// A camera and a two-colour sky, ready for meshes. The pixel size equals the 180 x 320 window of
// GlContext; with another size the projected points would miss the pixels they are meant to hit.
// It is set before AddCamera because the list keeps the camera as it was when added.
struct GlScene {
    FrameDrawList list;
    std::shared_ptr<Material> sky = Material::Create("Zelbo/Sky");
    RenderCamera camera;
    GlScene() {
        sky->SetColor("_TopColor", {0.2f, 0.4f, 0.9f, 1});
        sky->SetColor("_BottomColor", {0.9f, 0.8f, 0.6f, 1});
        camera.pixelWidth = 180;
        camera.pixelHeight = 320;
        list.AddCamera(camera);
        list.SetSky(sky);
    }
};

// A toon material: base, highlight and shadow colours, and an outline of the given width and colour.
std::shared_ptr<Material> Toon(ColorRGBA color, ColorRGBA highlight, ColorRGBA shadow, float outline,
                               ColorRGBA outlineColor) {
    auto toon = Material::Create("Zelbo/Toon");
    toon->SetColor("_Color", color);
    toon->SetColor("_HColor", highlight);
    toon->SetColor("_SColor", shadow);
    toon->SetFloat("_Outline", outline);
    toon->SetColor("_OutlineColor", outlineColor);
    return toon;
}

// A stickman of about ten parts standing at `x` on the floor.
void AddStickman(FrameDrawList& list, const Material& body, float x,
                 const MaterialPropertyBlock* block = nullptr) {
    const Mesh& capsule = *Mesh::Primitive(PrimitiveKind::Capsule);
    const Mesh& sphere = *Mesh::Primitive(PrimitiveKind::Sphere);
    // The real part comes first, so this is the identity rotation.
    const Quat none(1, 0, 0, 0);
    list.AddMesh(sphere, body, Trs({x, 3.35f, 0}, none, Vec3(0.8f)), block);
    list.AddMesh(capsule, body, Trs({x, 2.3f, 0}, none, {0.45f, 0.55f, 0.45f}), block);
    // Multiplying both the x offset and the roll angle by `side` mirrors the limbs. Four capsules
    // and one sphere per side, with the head and torso, make 12 parts: 9 capsules and 3 spheres.
    for (float side : {-1.0f, 1.0f}) {
        list.AddMesh(
            capsule, body,
            Trs({x + side * 0.55f, 2.45f, 0}, EulerDegrees({0, 0, side * 35.0f}), {0.22f, 0.4f, 0.22f}),
            block);
        list.AddMesh(
            capsule, body,
            Trs({x + side * 0.95f, 1.85f, 0}, EulerDegrees({0, 0, side * 15.0f}), {0.2f, 0.38f, 0.2f}),
            block);
        list.AddMesh(
            capsule, body,
            Trs({x + side * 0.28f, 1.2f, 0}, EulerDegrees({0, 0, side * 8.0f}), {0.26f, 0.45f, 0.26f}),
            block);
        // The capsule mesh reaches from -1 to 1 in y, so a scale of 0.42 around y = 0.4 ends at
        // -0.02, just inside a floor whose top is at 0.
        list.AddMesh(capsule, body, Trs({x + side * 0.36f, 0.4f, 0}, none, {0.24f, 0.42f, 0.24f}), block);
        list.AddMesh(sphere, body, Trs({x + side * 0.95f, 1.45f, 0}, none, Vec3(0.25f)), block);
    }
}

}  // namespace

TEST(GlRender, SkyGradientRunsFromBottomColourToTopColour) {
    // Declares `gl` and may return from the enclosing function, so it has to stand in the test
    // body itself, ahead of any use of `gl`.
    REQUIRE_GL();
    GlScene s;
    const Image img = gl.Draw(s.list, "sky");
    // Rows count from the bottom, so y = 318 of 320 lies at the top edge and y = 1 at the bottom
    // one.
    EXPECT_TRUE(ColorNear(img.GetPixel(90, 318), {0.2f, 0.4f, 0.9f}, 0.05f));
    EXPECT_TRUE(ColorNear(img.GetPixel(90, 1), {0.9f, 0.8f, 0.6f}, 0.05f));
    const ColorRGBA mid = img.GetPixel(90, 160);
    // Halfway up, the colour is the mean of the two ends: red (0.2 + 0.9) / 2 = 0.55, green (0.4 +
    // 0.8) / 2 = 0.6, blue (0.9 + 0.6) / 2 = 0.75.
    EXPECT_TRUE(ColorNear(mid, {0.55f, 0.6f, 0.75f}, 0.05f));
}

TEST(GlRender, ToonBoxIsLitInHighlightAndShadowColoursWithOutline) {
    REQUIRE_GL();
    GlScene s;
    // White base with pure red, blue and green for highlight, shadow and outline, so a sampled
    // pixel tells which of the three produced it.
    auto toon = Toon({1, 1, 1, 1}, {1, 0, 0, 1}, {0, 0, 1, 1}, 0.08f, {0, 1, 0, 1});
    DirectionalLightData light;
    light.direction = {0, 0, 1};  // straight from the camera: the front face is lit
    s.list.SetLight(light);
    // The unit box scaled by 2 covers x -1 to 1, y 1 to 3 and z -1 to 1; its front face is at z =
    // -1, which is why the edge point below uses that depth.
    s.list.AddMesh(*Mesh::Primitive(PrimitiveKind::Box), *toon, Trs({0, 2, 0}, Quat(1, 0, 0, 0), Vec3(2)));
    const Image front = gl.Draw(s.list, "toon_front");
    EXPECT_TRUE(ColorNear(front.GetPixel(90, 160), {1, 0, 0}));
    // The outline rings the box: just outside its edge the hull shows.
    const Vec3 edge = s.camera.WorldToScreenPoint({1.0f, 2.0f, -1.0f});
    EXPECT_TRUE(ColorNear(front.GetPixel(static_cast<int>(edge.x) + 2, static_cast<int>(edge.y)), {0, 1, 0}));
    // Ten pixels further out the outline must have ended and the sky show again, which bounds the
    // width of the ring from above.
    EXPECT_TRUE(ColorNear(front.GetPixel(static_cast<int>(edge.x) + 12, static_cast<int>(edge.y)),
                          {0.55f, 0.6f, 0.75f}, 0.06f));

    DirectionalLightData back;
    back.direction = {0, 0, -1};  // from behind: the front face is in shadow
    // Replaces the first light and leaves the box in the list, so the second image differs by the
    // light alone.
    s.list.SetLight(back);
    const Image shaded = gl.Draw(s.list, "toon_back");
    EXPECT_TRUE(ColorNear(shaded.GetPixel(90, 160), {0, 0, 1}));
}

TEST(GlRender, PropertyBlocksGiveSharedMaterialTwoColoursAndLeaveItUnchanged) {
    REQUIRE_GL();
    GlScene s;
    auto unlit = Material::Create("Zelbo/Unlit");
    unlit->SetColor("_Color", {1, 1, 1, 1});
    MaterialPropertyBlock red, blue;
    red.SetColor(ShaderPropertyId::Of("_Color"), {1, 0, 0, 1});
    blue.SetColor(ShaderPropertyId::Of("_Color"), {0, 0, 1, 1});
    const Mesh& quad = *Mesh::Primitive(PrimitiveKind::Quad);
    // Two units wide around x = -1.5 and 1.5, the quads end at -0.5 and 0.5 and do not overlap.
    s.list.AddMesh(quad, *unlit, Trs({-1.5f, 2, 0}, Quat(1, 0, 0, 0), Vec3(2)), &red);
    s.list.AddMesh(quad, *unlit, Trs({1.5f, 2, 0}, Quat(1, 0, 0, 0), Vec3(2)), &blue);
    const Image img = gl.Draw(s.list, "blocks");
    const Vec3 l = s.camera.WorldToScreenPoint({-1.5f, 2, 0}), r = s.camera.WorldToScreenPoint({1.5f, 2, 0});
    EXPECT_TRUE(ColorNear(PixelAt(img, l), {1, 0, 0}));
    EXPECT_TRUE(ColorNear(PixelAt(img, r), {0, 0, 1}));
    EXPECT_EQ(unlit->GetColor("_Color"), ColorRGBA(1, 1, 1, 1));
    // Different blocks keep the quads apart although mesh and material are the same. The sky is
    // drawn too but is not counted as a batch.
    EXPECT_EQ(gl.renderer->Stats().batches, 2);
}

TEST(GlRender, StickmenOnFloorBatchIntoFewDrawCalls) {
    REQUIRE_GL();
    GlScene s;
    auto body =
        Toon({0.95f, 0.35f, 0.3f, 1}, {1, 1, 1, 1}, {0.6f, 0.55f, 0.7f, 1}, 0.04f, {0.1f, 0.05f, 0.1f, 1});
    // No `_Outline` is set here, and the floor counts as a single draw call below; giving it an
    // outline would change that sum.
    auto floor = Material::Create("Zelbo/Toon");
    floor->SetColor("_Color", {0.55f, 0.8f, 0.5f, 1});
    floor->SetColor("_SColor", {0.7f, 0.7f, 0.8f, 1});
    s.list.AddMesh(*Mesh::Primitive(PrimitiveKind::Box), *floor,
                   Trs({0, -0.25f, 0}, Quat(1, 0, 0, 0), {12, 0.5f, 4}));
    AddStickman(s.list, *body, -1.2f);
    auto copy = body->Copy();  // a per-renderer copy with equal values still batches with the original
    // The 24 parts of both figures end in two batches, one for capsules and one for spheres.
    AddStickman(s.list, *copy, 1.2f);
    const Image img = gl.Draw(s.list, "stickmen");
    const Vec3 head = s.camera.WorldToScreenPoint({-1.2f, 3.35f, 0});
    const ColorRGBA c = PixelAt(img, head);
    // Loose bounds, since the exact shade depends on the lighting: it is enough that the head is
    // clearly reddish and neither floor nor sky.
    EXPECT_GT(c.r, 0.5f);
    EXPECT_LT(c.g, 0.5f);
    // floor + (capsules, spheres) each with an outline + sky
    EXPECT_EQ(gl.renderer->Stats().drawCalls, 1 + 2 * 2 + 1);
}

// The list is filled once and drawn twice. It refers to the mesh rather than holding its vertices,
// so SetData between the draws must reach the second image.
TEST(GlRender, MeshesRebuiltInPlaceDrawTheirNewShape) {
    REQUIRE_GL();
    GlScene s;
    s.list.SetSky(nullptr);
    auto unlit = Material::Create("Zelbo/Unlit");
    // Corners run counter-clockwise as the camera sees them, with normals towards it along -z; the
    // indices 0 1 2 and 0 2 3 split the square in two triangles.
    const auto square = [](float x0, float x1) {
        const Vec3 n(0, 0, -1);
        return std::vector<MeshVertex>{{{x0, 1, 0}, n, {0, 0}},
                                       {{x1, 1, 0}, n, {1, 0}},
                                       {{x1, 3, 0}, n, {1, 1}},
                                       {{x0, 3, 0}, n, {0, 1}}};
    };
    Mesh strip("Strip", square(-2, -1), {0, 1, 2, 0, 2, 3});
    s.list.AddMesh(strip, *unlit, Mat4(1));
    const Vec3 left = s.camera.WorldToScreenPoint({-1.5f, 2, 0}),
               right = s.camera.WorldToScreenPoint({1.5f, 2, 0});
    // This draw is needed before the change: it makes the renderer handle the old shape, so the
    // next one shows whether new data replaces it.
    Image img = gl.Draw(s.list);
    EXPECT_TRUE(ColorNear(PixelAt(img, left), {1, 1, 1}));
    strip.SetData(square(1, 2), {0, 1, 2, 0, 2, 3});
    img = gl.Draw(s.list);
    // The old place must be empty as well; a renderer that kept the former vertices would still be
    // white here.
    EXPECT_FALSE(ColorNear(PixelAt(img, left), {1, 1, 1}));
    EXPECT_TRUE(ColorNear(PixelAt(img, right), {1, 1, 1}));
    // Index 9 points past the four vertices, and SetData refuses it.
    EXPECT_THROW(strip.SetData(square(0, 1), {0, 1, 9}), std::invalid_argument);
}

// The white stand-in for "no texture" is filtered like a picture; at every level of detail it must
// leave a material's colour as it is.
TEST(GlRender, UntexturedMaterialsKeepTheirColourMagnifiedAndMinified) {
    REQUIRE_GL();
    GlScene s;
    s.list.SetSky(nullptr);
    auto unlit = Material::Create("Zelbo/Unlit");
    unlit->SetColor("_Color", {0.2f, 0.6f, 0.8f, 1});
    const auto square = [](float x0, float x1, float uvScale) {
        const Vec3 n(0, 0, -1);
        return std::vector<MeshVertex>{{{x0, 1, 0}, n, {0, 0}},
                                       {{x1, 1, 0}, n, {uvScale, 0}},
                                       {{x1, 3, 0}, n, {uvScale, uvScale}},
                                       {{x0, 3, 0}, n, {0, uvScale}}};
    };
    Mesh magnified("Magnified", square(-2, -1, 1), {0, 1, 2, 0, 2, 3});
    // Texture coordinates run to 64 over one unit of width, so neighbouring pixels are far apart
    // in the texture and a small mip level is chosen.
    Mesh minified("Minified", square(1, 2, 64), {0, 1, 2, 0, 2, 3});  // far past its smallest level
    s.list.AddMesh(magnified, *unlit, Mat4(1));
    s.list.AddMesh(minified, *unlit, Mat4(1));
    const Image img = gl.Draw(s.list, "untextured");
    const Vec3 left = s.camera.WorldToScreenPoint({-1.5f, 2, 0}),
               right = s.camera.WorldToScreenPoint({1.5f, 2, 0});
    // The tolerance is below one 8-bit step (1/255 is about 0.0039), so no channel may be off by
    // even one. The colour fits bytes exactly: 51, 153 and 204.
    EXPECT_TRUE(ColorNear(PixelAt(img, left), {0.2f, 0.6f, 0.8f}, 0.003f));
    EXPECT_EQ(PixelAt(img, left), PixelAt(img, right));  // the same bytes
}
