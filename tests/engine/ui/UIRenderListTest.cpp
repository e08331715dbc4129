/*
 * Checks the geometry, colours and text that the UI system emits for images, fills, labels, shapes
 * and progress bars. A test builds objects, mostly under the canvas made in SetUp, then calls
 * Rebuild and reads the returned list. Commands point into an index array, which points into the
 * vertex array, while text lines and world-space triangles sit in arrays of their own. A change to
 * a component is checked by rebuilding, and animated parts are driven by Frames, with expected
 * values that count sixty frames to the second.
 */
#include <cmath>

#include "engine/ui/FontMetrics.h"
#include "engine/ui/ShapeCircle.h"
#include "engine/ui/ShapeLine.h"
#include "engine/ui/ShapeRectangle.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIOpacityGroup.h"
#include "engine/ui/UIPolyline.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIText.h"
#include "engine/ui/UITextAnimation.h"
#include "tests/engine/ui/UIFixture.h"

using namespace Engine;

namespace {

using Kind = UIRenderList::Command::Kind;

class RenderListTest : public UITest::UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        canvas = MakeCanvas();
    }
    // Area covered by the triangles of a mesh command, in square pixels.
    static float Area(const UIRenderList& l, const UIRenderList::Command& c) {
        float area = 0;
        // The i + 2 bound leaves out an incomplete last triangle, so the loop stays inside the
        // command's own index range.
        for (uint32_t i = c.firstIndex; i + 2 < c.firstIndex + c.indexCount; i += 3) {
            const Vec2 a = l.vertices[l.indices[i]].position, b = l.vertices[l.indices[i + 1]].position,
                       d = l.vertices[l.indices[i + 2]].position;
            // Half the cross product of two edges. The absolute value makes winding order
            // irrelevant, but overlapping triangles are counted twice.
            area += std::abs((b.x - a.x) * (d.y - a.y) - (d.x - a.x) * (b.y - a.y)) * 0.5f;
        }
        return area;
    }
    SceneObject* canvas = nullptr;
};

TEST_F(RenderListTest, ImagesBecomeScaledQuadsInHierarchyOrderWithOpacityApplied) {
    // Twice the size that the layout coordinates below assume, so each expected position is the
    // layout value times two.
    Screen::SetSize(1080, 1920);
    SceneObject* back = MakeRect(canvas, "Back", {270, 480}, {100, 50});
    back->AddComponent<UIImage>()->sprite = "Sprites/Panel";
    back->AddComponent<UIOpacityGroup>()->alpha = 0.5f;
    SceneObject* front = MakeRect(back, "Front", {0, 0}, {10, 10});
    auto* img = front->AddComponent<UIImage>();
    img->color = ColorRGBA(1, 0, 0, 0.8f);

    const UIRenderList& l = UI().Rebuild();
    ASSERT_EQ(l.commands.size(), 2u);
    EXPECT_EQ(l.commands[0].sprite, "Sprites/Panel");
    EXPECT_EQ(l.commands[1].sprite, "");
    EXPECT_EQ(l.vertices[0].position, Vec2(440, 910));  // (270 - 50) * 2, (480 - 25) * 2
    EXPECT_EQ(l.vertices[2].position, Vec2(640, 1010));
    EXPECT_EQ(l.vertices[2].uv, Vec2(1, 1));
    EXPECT_FLOAT_EQ(l.vertices[0].color.a, 0.5f);
    // Vertex 4 starts the second quad. Front has no opacity group but inherits the one on its
    // parent: 0.8 * 0.5 = 0.4.
    EXPECT_FLOAT_EQ(l.vertices[4].color.a, 0.4f);

    // Two images with the same sprite in a row share one command.
    MakeRect(canvas, "Other", {100, 100}, {10, 10})->AddComponent<UIImage>();
    // Front and Other both leave their sprite unset, so three images still give two commands.
    EXPECT_EQ(UI().Rebuild().commands.size(), 2u);
}

TEST_F(RenderListTest, FillMethodsShowTheFilledPart) {
    SceneObject* o = MakeRect(canvas, "Bar", {100, 100}, {200, 100});
    auto* img = o->AddComponent<UIImage>();
    img->fillMethod = UIFillMethod::Horizontal;
    img->fillAmount = 0.25f;
    {
        const UIRenderList& l = UI().Rebuild();
        // The bar spans x 0 to 200 and y 50 to 150. A quarter of the width ends at x = 50, and the
        // texture coordinate is cut at the same fraction, so the sprite is cropped rather than
        // squeezed.
        EXPECT_EQ(l.vertices[1].position, Vec2(50, 50));
        EXPECT_EQ(l.vertices[1].uv, Vec2(0.25f, 0));
    }
    img->fillOrigin = 1;
    // Origin 1 fills from the right edge: 200 - 50 = 150 is now the left side of the quad.
    EXPECT_EQ(UI().Rebuild().vertices[0].position, Vec2(150, 50));

    img->fillMethod = UIFillMethod::Radial360;
    for (float amount : {0.1f, 0.25f, 0.6f, 0.9f}) {
        img->fillAmount = amount;
        const UIRenderList& l = UI().Rebuild();
        ASSERT_EQ(l.commands.size(), 1u);
        // The sweep through a rectangle does not cover area in proportion to the angle, but the
        // quarter and three-quarter turns from the bottom cover exactly those parts.
        const float area = Area(l, l.commands[0]);
        EXPECT_GT(area, 0);
        // The whole rectangle is 200 * 100 = 20000, so a partial sweep must stay below that, and a
        // quarter turn gives 5000.
        EXPECT_LT(area, 20000);
        if (amount == 0.25f) {
            EXPECT_NEAR(area, 5000, 1);
        }
    }
    img->fillAmount = 0;
    // An empty fill must emit no command at all, not one with zero-area triangles.
    EXPECT_TRUE(UI().Rebuild().commands.empty());
}

TEST_F(RenderListTest, TextIsLaidOutWithTheFallbackMetricsAndAnimatesPerCharacter) {
    SceneObject* o = MakeRect(canvas, "Label", {270, 480}, {400, 100});
    auto* text = o->AddComponent<UIText>();
    text->text = "LEVEL 7";
    text->fontSize = 20;
    text->bold = true;
    // Seven characters, the space included, each advance by the same amount times the font size.
    const float width = 7 * 20 * FixedAdvanceFontMetrics::kBoldAdvance;
    EXPECT_FLOAT_EQ(text->PreferredSize().x, width);
    {
        const UIRenderList& l = UI().Rebuild();
        ASSERT_EQ(l.texts.size(), 1u);
        EXPECT_EQ(l.commands[0].kind, Kind::Text);
        EXPECT_FLOAT_EQ(l.texts[0].origin.x, 270 - width / 2);
        // Block of one line: ascent 16, descent -4, centred: baseline at 480 + 10 - 16.
        EXPECT_FLOAT_EQ(l.texts[0].origin.y, 474);
        EXPECT_TRUE(l.texts[0].bold);
    }
    text->alignment = UITextAlignment::TopLeft;
    text->text = "A\nBC";
    {
        const UIRenderList& l = UI().Rebuild();
        ASSERT_EQ(l.texts.size(), 2u);
        // The left edge is 270 - 200 = 70 and the top is 480 + 50 = 530. The first baseline lies
        // one ascent (16) below the top, the second a further line height of 24.
        EXPECT_FLOAT_EQ(l.texts[0].origin.x, 70);
        EXPECT_FLOAT_EQ(l.texts[0].origin.y, 530 - 16);
        EXPECT_FLOAT_EQ(l.texts[1].origin.y, 530 - 16 - 24);
    }

    auto* anim = o->AddComponent<UITextAnimation>();
    anim->effect = UITextEffect::Fade;
    anim->characterDelay = 0.1f;
    anim->characterDuration = 0.1f;
    EXPECT_TRUE(anim->IsPlaying());
    Frames(9);  // 0.15 s: the first character is in, the second half-way, the third not started
    {
        const UIRenderList& l = UI().Rebuild();
        ASSERT_EQ(l.texts.size(), 2u);
        EXPECT_EQ(l.texts[0].text, "A");
        EXPECT_FLOAT_EQ(l.texts[0].color.a, 1);
        // B starts at 0.1 s, so the line break takes no delay slot of its own. If it did, B would
        // start at 0.2 s and be missing here.
        EXPECT_EQ(l.texts[1].text, "B");
        EXPECT_NEAR(l.texts[1].color.a, 0.5f, 0.01f);
    }
    // Now 21 frames, or 0.35 s, have run. The third and last character ends at 2 * 0.1 + 0.1 = 0.3
    // s.
    Frames(12);
    EXPECT_FALSE(anim->IsPlaying());
    EXPECT_EQ(UI().Rebuild().texts.size(), 2u);  // whole lines again
    anim->Restart();
    EXPECT_TRUE(UI().Rebuild().texts.empty());  // nothing shown at the very start
}

TEST_F(RenderListTest, ATextShadowSaysWhatTheLabelSaysUnderItAndMovedByItsOffset) {
    SceneObject* o = MakeRect(canvas, "Title", {270, 480}, {400, 100});
    auto* text = o->AddComponent<UIText>();
    text->fontSize = 20;
    text->color = ColorRGBA::White();
    text->shadowColor = {0, 0, 0, 0.4f};
    text->shadowOffset = {0, -6};
    // Set after the shadow fields, so the shadow has to take its text from the label at rebuild
    // time and not from an earlier copy.
    text->SetText("LEVEL 16");  // as the start screen sets it at run time
    const UIRenderList& l = UI().Rebuild();
    ASSERT_EQ(l.texts.size(), 2u);
    EXPECT_EQ(l.texts[0].text, "LEVEL 16");  // the shadow, drawn first
    EXPECT_EQ(l.texts[1].text, "LEVEL 16");
    EXPECT_FLOAT_EQ(l.texts[0].color.a, 0.4f);
    EXPECT_FLOAT_EQ(l.texts[0].origin.x, l.texts[1].origin.x);
    EXPECT_FLOAT_EQ(l.texts[0].origin.y, l.texts[1].origin.y - 6);
    text->shadowColor.a = 0;
    EXPECT_EQ(UI().Rebuild().texts.size(), 1u);  // a transparent shadow is not drawn
}

TEST_F(RenderListTest, ShapesOnACanvasAndInTheWorld) {
    auto* line = MakeRect(canvas, "Aim", {0, 0}, {0, 0})->AddComponent<UIPolyline>();
    line->SetPoint(0, {100, 100});
    line->SetPoint(1, {300, 100});
    line->thickness = 10;
    MakeRect(canvas, "Box", {270, 480}, {100, 100})->AddComponent<ShapeRectangle>()->thickness = 10;
    // Created directly in the scene, not under the canvas, which sends its triangles to
    // worldVertices instead of the commands.
    scene->CreateObject("Dot")->AddComponent<ShapeCircle>()->radius = 1;
    auto* blade = scene->CreateObject("Blade")->AddComponent<ShapeLine>();
    blade->start = {0, 0, 0};
    blade->end = {2, 0, 0};
    blade->thickness = 0.5f;

    const UIRenderList& l = UI().Rebuild();
    ASSERT_EQ(l.commands.size(), 1u);  // polyline and outline share the white sprite
    // The outline lies wholly inside its box: 10000 - 6400 = 3600, plus 2000 for the line, gives
    // 5600. An outline centred on the edge would give 110 * 110 - 90 * 90 = 4000 instead of 3600.
    EXPECT_NEAR(Area(l, l.commands[0]), 200 * 10 + (100 * 100 - 80 * 80), 1);
    // A circle of 48 segments and a line of two triangles, in world units.
    EXPECT_EQ(l.worldVertices.size(), (48 + 2) * 3u);

    blade->SetEnabled(false);
    // Without the two triangles of the disabled line, 48 * 3 = 144 vertices are left.
    EXPECT_EQ(UI().Rebuild().worldVertices.size(), 48 * 3u);
}

TEST_F(RenderListTest, ProgressBarMovesItsFillOverItsDuration) {
    SceneObject* o = MakeRect(canvas, "Progress", {270, 900}, {300, 20});
    auto* fill = o->AddComponent<UIImage>();
    fill->fillMethod = UIFillMethod::Horizontal;
    auto* bar = o->AddComponent<UIProgressBar>();
    bar->fillImage = fill;
    bar->maxValue = 10;
    std::vector<float> values;
    bar->onValueChanged.Add([&](float v) { values.push_back(v); });

    bar->SetValueInstant(0);
    EXPECT_FLOAT_EQ(fill->fillAmount, 0);
    bar->SetValue(5);
    // The target changes at once, while Value still has to travel there over the following frames.
    EXPECT_FLOAT_EQ(bar->TargetValue(), 5);
    Frames(6);
    EXPECT_GT(bar->Value(), 0);
    EXPECT_LT(bar->Value(), 5);
    Frames(12);
    // After 18 frames in all (0.3 s) the move must be over, landing exactly on the target, with
    // the last callback reporting that value too.
    EXPECT_FLOAT_EQ(bar->Value(), 5);
    // The image gets the value as a fraction of the range: 5 / 10.
    EXPECT_FLOAT_EQ(fill->fillAmount, 0.5f);
    EXPECT_FLOAT_EQ(values.back(), 5);
    bar->SetValueInstant(42);  // clamped into the range
    EXPECT_FLOAT_EQ(fill->fillAmount, 1);
}

}  // namespace
