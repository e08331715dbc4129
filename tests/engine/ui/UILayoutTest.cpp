#include "engine/ui/UIImage.h"
#include "tests/engine/ui/UIFixture.h"

using namespace Engine;

namespace {

class LayoutTest : public UITest::UIFixture {
protected:
    // Screen corners of an element's rectangle: bottom-left and top-right.
    std::pair<Vec2, Vec2> ScreenRect(SceneObject* o) {
        auto* r = o->GetComponent<UIRect>();
        UI().Rebuild();
        const Vec3 lo = o->TransformPoint(Vec3(r->LocalMin(), 0));
        const Vec3 hi = o->TransformPoint(Vec3(r->LocalMax(), 0));
        return {{lo.x, lo.y}, {hi.x, hi.y}};
    }
};

void ExpectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

TEST_F(LayoutTest, CanvasScalesTheReferenceResolutionToTheScreen) {
    SceneObject* canvasObject = MakeCanvas();
    auto* canvas = canvasObject->GetComponent<UICanvas>();
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 1);
    Screen::SetSize(1080, 1920);
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 2);
    ExpectNear(canvas->Size(), {540, 960});
    // Wider screen, matched on width (the default): height in canvas units grows.
    Screen::SetSize(1080, 2340);
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 2);
    ExpectNear(canvas->Size(), {540, 1170});
    canvas->matchWidthOrHeight = 1;
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 2340.0f / 960.0f);
    canvas->scaleWithScreenSize = false;
    canvas->scaleFactor = 1.5f;
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 1.5f);
}

TEST_F(LayoutTest, AnchorsAndPivotsPlaceElementsInScreenPixelsUnderTheScale) {
    Screen::SetSize(1080, 1920);
    SceneObject* canvas = MakeCanvas();
    // Top-right badge: anchor and pivot at its top-right corner, 10 units in from the corner.
    SceneObject* badge = MakeRect(canvas, "Badge", {530, 950}, {100, 50}, {1, 1}, {1, 1});
    // Centred panel with a child pinned to the panel's bottom-left.
    SceneObject* panel = MakeRect(canvas, "Panel", {270, 480}, {300, 200});
    SceneObject* corner = MakeRect(panel, "Corner", {-150, -100}, {20, 20}, {0, 0}, {0, 0});

    auto [blo, bhi] = ScreenRect(badge);
    ExpectNear(blo, {(530 - 100) * 2, (950 - 50) * 2});
    ExpectNear(bhi, {1060, 1900});
    EXPECT_EQ(badge->GetComponent<UIRect>()->AnchoredPosition(), Vec2(-10, -10));
    auto [clo, chi] = ScreenRect(corner);
    ExpectNear(clo, {(270 - 150) * 2, (480 - 100) * 2});
    ExpectNear(chi, {(270 - 130) * 2, (480 - 80) * 2});
    // The world position of an element is its screen position.
    ExpectNear(Vec2(panel->Position()), {540, 960});
}

TEST_F(LayoutTest, ElementsKeepTheirOffsetFromTheirAnchorsWhenTheCanvasChangesShape) {
    SceneObject* canvas = MakeCanvas();
    SceneObject* top = MakeRect(canvas, "Top", {270, 900}, {100, 40}, {0.5f, 1});
    SceneObject* bottom = MakeRect(canvas, "Bottom", {270, 60}, {100, 40}, {0.5f, 0});
    SceneObject* stretch = MakeRect(canvas, "Stretch", {270, 480}, {-40, -40});
    auto* sr = stretch->GetComponent<UIRect>();
    sr->anchorMin = {0, 0};
    sr->anchorMax = {1, 1};
    ExpectNear(sr->Size(), {500, 920});
    UI().Rebuild();

    // A square screen of 1080 px: scale 2 by width, so the canvas is 540 x 540 units.
    Screen::SetSize(1080, 1080);
    UI().Rebuild();
    ExpectNear(Vec2(top->LocalPosition()), {270, 900 - 420});
    ExpectNear(Vec2(bottom->LocalPosition()), {270, 60});
    ExpectNear(sr->Size(), {500, 500});
    ExpectNear(Vec2(stretch->LocalPosition()), {270, 270});
    EXPECT_EQ(top->GetComponent<UIRect>()->AnchoredPosition(), Vec2(0, -60));

    // Setting the anchored position and moving the object agree with each other.
    auto* tr = top->GetComponent<UIRect>();
    tr->SetAnchoredPosition({15, -100});
    ExpectNear(Vec2(top->LocalPosition()), {285, 440});
    top->SetPosition(Vec3(100, 200, 0));  // screen pixels
    ExpectNear(tr->AnchoredPosition(), Vec2(50, 100) - Vec2(270, 540));
}

TEST_F(LayoutTest, OnAnotherScreenShapeAuthoredElementsFollowTheirAnchorsAndLaterOnesStayWherePut) {
    Screen::SetSize(1080, 1080);  // canvas of 540 x 540 units
    SceneObject* canvas = MakeCanvas();
    SceneObject* title = MakeRect(canvas, "Title", {270, 900}, {100, 40}, {0.5f, 1});
    SceneObject* later = MakeRect(canvas, "Later", {270, 860}, {100, 40}, {0.5f, 1});
    later->SetActive(false);  // an inactive panel still counts as authored
    UI().Rebuild();
    ExpectNear(Vec2(title->LocalPosition()), {270, 480});
    later->SetActive(true);
    UI().Rebuild();
    ExpectNear(Vec2(later->LocalPosition()), {270, 440});

    // Added after the first layout at a screen point (a popup, a flying coin): it stays there.
    SceneObject* popup = MakeRect(canvas, "Popup", {0, 0}, {50, 50}, {0.5f, 1});
    popup->SetPosition(Vec3(300, 700, 10));
    UI().Rebuild();
    ExpectNear(Vec2(popup->Position()), {300, 700});
    EXPECT_FLOAT_EQ(popup->Position().z, 10);
}

TEST_F(LayoutTest, ADeepChainOfStretchingRectsIsDrawnAtTheSizesItReports) {
    SceneObject* canvas = MakeCanvas();
    SceneObject* parent = canvas;
    std::vector<SceneObject*> chain;
    for (int depth = 0; depth < 6; ++depth) {  // each inset by 10 units on every side, pivot off-centre
        parent = MakeRect(parent, "Level" + std::to_string(depth), {0, 0}, {-20, -20});
        auto* r = parent->GetComponent<UIRect>();
        r->anchorMin = {0, 0};
        r->anchorMax = {1, 1};
        r->pivot = {0.25f, 0.75f};
        chain.push_back(parent);
    }
    auto* image = parent->AddComponent<UIImage>();
    (void)image;
    Screen::SetSize(1080, 1080);  // 540 x 540 canvas units, laid out in the reference layout first
    const UIRenderList& list = UI().Rebuild();
    ASSERT_EQ(list.vertices.size(), 4u);
    const Vec2 size = parent->GetComponent<UIRect>()->Size();
    ExpectNear(size, {540 - 120, 540 - 120});
    ExpectNear(list.vertices[2].position - list.vertices[0].position, size * 2.0f);
    auto [lo, hi] = ScreenRect(parent);
    ExpectNear(lo, list.vertices[0].position);
    ExpectNear(hi, list.vertices[2].position);
}

TEST_F(LayoutTest, ParentRectAndCanvasFollowReparentingComponentChangesAndDestruction) {
    SceneObject* a = MakeCanvas();
    SceneObject* b = MakeCanvas();
    SceneObject* panel = MakeRect(a, "Panel", {270, 480}, {300, 200});
    SceneObject* child = MakeRect(panel, "Child", {0, 0}, {-20, -20});
    auto* cr = child->GetComponent<UIRect>();
    cr->anchorMin = {0, 0};
    cr->anchorMax = {1, 1};
    SceneObject* plain = scene->CreateObject("Plain", child);  // no rectangle of its own
    SceneObject* leaf = MakeRect(plain, "Leaf", {0, 0}, {10, 10});
    auto* lr = leaf->GetComponent<UIRect>();
    EXPECT_EQ(cr->ParentRect(), panel->GetComponent<UIRect>());
    EXPECT_EQ(lr->ParentRect(), nullptr);
    EXPECT_EQ(lr->Canvas(), a->GetComponent<UICanvas>());
    ExpectNear(cr->Size(), {280, 180});

    panel->SetParent(b);
    EXPECT_EQ(lr->Canvas(), b->GetComponent<UICanvas>());
    child->SetParent(b);
    EXPECT_EQ(cr->ParentRect(), b->GetComponent<UIRect>());
    ExpectNear(cr->Size(), {520, 940});  // now stretched over the whole canvas

    auto* plainRect = plain->AddComponent<UIRect>();
    EXPECT_EQ(lr->ParentRect(), plainRect);
    plainRect->Destroy();  // gone for lookups at once, removed at the end of the frame
    EXPECT_EQ(lr->ParentRect(), nullptr);
    Frames(1);
    EXPECT_EQ(lr->ParentRect(), nullptr);

    // A canvas put on the way: nested under b it is an ordinary element, at a root it drives the rest.
    auto* inner = child->AddComponent<UICanvas>();
    EXPECT_FALSE(inner->IsRoot());
    EXPECT_EQ(lr->Canvas(), b->GetComponent<UICanvas>());
    child->SetParent(nullptr);
    EXPECT_TRUE(inner->IsRoot());
    EXPECT_EQ(lr->Canvas(), inner);
    inner->Destroy();
    EXPECT_EQ(lr->Canvas(), nullptr);

    leaf->SetParent(a);
    b->Destroy();
    Frames(1);
    EXPECT_EQ(lr->ParentRect(), a->GetComponent<UIRect>());
    EXPECT_EQ(lr->Canvas(), a->GetComponent<UICanvas>());
}

TEST_F(LayoutTest, TheLaidOutTreeFollowsChangesOfStructureUnderItsCanvas) {
    SceneObject* a = MakeCanvas();
    SceneObject* b = MakeCanvas(1);  // drawn over a
    SceneObject* panel = MakeRect(a, "Panel", {100, 100}, {40, 40});
    panel->AddComponent<UIImage>()->color = ColorRGBA(0, 1, 0, 1);
    // The colours of the quads drawn, in drawing order (red, green, blue as 'r', 'g', 'b').
    auto drawn = [&] {
        std::string colours;
        const UIRenderList& l = UI().Rebuild();
        for (size_t i = 0; i < l.vertices.size(); i += 4)
            colours += l.vertices[i].color.r > 0.5f ? 'r' : l.vertices[i].color.g > 0.5f ? 'g' : 'b';
        return colours;
    };
    EXPECT_EQ(drawn(), "g");
    SceneObject* top = MakeRect(a, "Top", {300, 300}, {40, 40});
    top->AddComponent<UIImage>()->color = ColorRGBA(1, 0, 0, 1);
    EXPECT_EQ(drawn(), "gr");
    // A bare object laid out first and given a rectangle and an image later.
    SceneObject* bare = scene->CreateObject("Bare", panel);
    EXPECT_EQ(drawn(), "gr");
    bare->AddComponent<UIRect>();
    bare->AddComponent<UIImage>()->color = ColorRGBA(0, 0, 1, 1);
    EXPECT_EQ(drawn(), "gbr");
    // Moved to the canvas drawn on top, with its child, at the same place on screen.
    const float x = UI().Rebuild().vertices[0].position.x;
    panel->SetParent(b);
    EXPECT_EQ(drawn(), "rgb");
    EXPECT_FLOAT_EQ(UI().Rebuild().vertices[4].position.x, x);
    bare->GetComponent<UIImage>()->Destroy();  // not drawn from now on, removed at the end of the frame
    EXPECT_EQ(drawn(), "rg");
    Frames(1);
    panel->Destroy();
    EXPECT_EQ(drawn(), "r");
    Frames(1);
    EXPECT_EQ(drawn(), "r");
}

TEST_F(LayoutTest, ARectangleFindsItsCanvasAgainWhenTheRootOfItsTreeIsPutUnderOne) {
    SceneObject* canvas = MakeCanvas();
    SceneObject* loose = MakeRect(nullptr, "Loose", {0, 0}, {100, 100});  // a root without a canvas
    auto* leaf = MakeRect(loose, "Leaf", {0, 0}, {10, 10})->GetComponent<UIRect>();
    EXPECT_EQ(leaf->Canvas(), nullptr);
    scene->CreateObject("Elsewhere", MakeRect(nullptr, "Other", {0, 0}, {1, 1}));
    EXPECT_EQ(leaf->Canvas(), nullptr);
    loose->SetParent(canvas);
    EXPECT_EQ(leaf->Canvas(), canvas->GetComponent<UICanvas>());
    EXPECT_EQ(leaf->ParentRect(), loose->GetComponent<UIRect>());
}

}  // namespace
