/*
 * Checks which pointer notices reach a component and in what order, and that an element moved by
 * them stays under the finger. Touches from the fixture hit an image, and the notices go to
 * listener components on that object or above it. DragProbe records the notices and moves its
 * object in screen pixels, whereas AnchoredDragger moves its rectangle in canvas units.
 */
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIOpacityGroup.h"
#include "tests/engine/ui/UIFixture.h"

using namespace Engine;

namespace {

// Journals every notice, the way a draggable element would receive them.
class DragProbe : public SceneComponent,
                  public IPointerDownListener,
                  public IBeginDragListener,
                  public IEndDragListener,
                  public IDragListener {
public:
    std::vector<std::string> journal;
    Vec2 moved{0, 0};
    void OnPointerDown(const UIPointerEvent&) override { journal.push_back("down"); }
    void OnBeginDrag(const UIPointerEvent& e) override {
        journal.push_back("begin");
        // The press position stays where the finger went down, although the drag begins only
        // later, at (130, 100).
        EXPECT_EQ(e.pressPosition, Vec2(100, 100));
    }
    void OnEndDrag(const UIPointerEvent&) override { journal.push_back("end"); }
    void OnDrag(const UIPointerEvent& e) override {
        journal.push_back("drag");
        moved += e.delta;
        // A position in the world equals one on the screen, so the pixel delta can be added
        // without conversion.
        Object()->SetPosition(Object()->Position() + Vec3(e.delta, 0));
    }
};

class PointerEventsTest : public UITest::UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        SceneObject* canvas = MakeCanvas();
        item = MakeRect(canvas, "Item", {100, 100}, {80, 80});
        item->AddComponent<UIImage>();
        // The probe sits on the parent: notices bubble up from the hit image's object.
        SceneObject* child = MakeRect(item, "Icon", {0, 0}, {40, 40});
        child->AddComponent<UIImage>();
        probe = item->AddComponent<DragProbe>();
    }
    SceneObject* item = nullptr;
    DragProbe* probe = nullptr;
};

TEST_F(PointerEventsTest, DragNoticesComeInOrderAndTheElementFollowsTheFinger) {
    Down({100, 100});
    Move({105, 100});  // below the threshold: no drag yet
    EXPECT_EQ(probe->journal, std::vector<std::string>{"down"});
    Move({130, 100});
    Move({130, 160});
    Move({130, 160});  // no movement: no drag notice
    Up({150, 170});
    // The three drags are the moves to (130, 100) and (130, 160) and the release at (150, 170),
    // which reports its own movement before the end notice.
    EXPECT_EQ(probe->journal, (std::vector<std::string>{"down", "begin", "drag", "drag", "drag", "end"}));
    // The whole way from the press, (150, 170) - (100, 100). The 5 pixels below the threshold are
    // included, so the element does not lag behind the finger.
    EXPECT_EQ(probe->moved, Vec2(50, 70));
    EXPECT_EQ(Vec2(item->Position()), Vec2(150, 170));
}

TEST_F(PointerEventsTest, ATapIsNoDragAndAGroupThatStopsBlockingLetsTheDropTargetBeHit) {
    Tap({100, 100});
    EXPECT_EQ(probe->journal, std::vector<std::string>{"down"});
    // While dragged, the element stops blocking so that what lies under it is hit.
    auto* group = item->AddComponent<UIOpacityGroup>();
    // The group also covers the icon below it, so nothing is left to hit at this point and no
    // press is recorded.
    group->blocksRaycasts = false;
    EXPECT_TRUE(UI().Raycast({100, 100}).empty());
    probe->journal.clear();
    Tap({100, 100});
    EXPECT_TRUE(probe->journal.empty());
}

// Follows the finger through its anchored position, divided by the canvas scale.
class AnchoredDragger : public SceneComponent, public IDragListener {
public:
    void OnDrag(const UIPointerEvent& e) override {
        auto* rect = Object()->GetComponent<UIRect>();
        // The delta is in screen pixels and the anchored position in canvas units, hence the
        // division by the scale.
        rect->SetAnchoredPosition(rect->AnchoredPosition() + e.delta / rect->Canvas()->ScaleFactor());
    }
};

TEST_F(PointerEventsTest, DraggingOnAScaledCanvasMovesHalfTheDistanceInCanvasUnits) {
    Screen::SetSize(1080, 1920);
    // Sort order 1 puts this canvas over the fixture's own, whose item also lies at (200, 200) on
    // the doubled screen and could otherwise compete for the press.
    SceneObject* canvas = MakeCanvas(1);
    SceneObject* card = MakeRect(canvas, "Card", {100, 100}, {50, 50}, {0, 0});
    card->AddComponent<UIImage>();
    card->AddComponent<AnchoredDragger>();
    Down({200, 200});
    Move({260, 200});
    Up({300, 280});
    // The finger moves (100, 80) pixels; at scale 2 that is (50, 40) units, so (100, 100) becomes
    // (150, 140), which is (300, 280) on the screen.
    EXPECT_EQ(card->GetComponent<UIRect>()->AnchoredPosition(), Vec2(150, 140));
    EXPECT_EQ(Vec2(card->Position()), Vec2(300, 280));
}

}  // namespace
