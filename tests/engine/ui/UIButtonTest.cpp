/*
 * Checks when a button counts a click, using taps at known screen points and a listener that
 * increments a counter. The tests vary what stands between pointer and button: the release point,
 * the interactable flags, an overlay, and the order of canvases. Several also query Raycast
 * directly, whose front entry is the topmost hit.
 */
#include "engine/ui/UIButton.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIOpacityGroup.h"
#include "engine/ui/UIText.h"
#include "tests/engine/ui/UIFixture.h"

using namespace Engine;

namespace {

class ButtonTest : public UITest::UIFixture {
protected:
    // The base set-up must come first, as it starts the runtime and finds the scene in which the
    // canvas is created.
    void SetUp() override {
        UIFixture::SetUp();
        canvas = MakeCanvas();
        // A 200 x 100 button centred at (270, 300), with a label child that takes no hits.
        buttonObject = MakeRect(canvas, "Button", {270, 300}, {200, 100}, {0, 0});
        buttonObject->AddComponent<UIImage>();
        button = buttonObject->AddComponent<UIButton>();
        button->onClick.Add([this] { ++clicks; });
        MakeRect(buttonObject, "Label", {0, 0}, {200, 100})->AddComponent<UIText>()->text = "PLAY";
    }
    SceneObject* canvas = nullptr;
    SceneObject* buttonObject = nullptr;
    UIButton* button = nullptr;
    int clicks = 0;
};

TEST_F(ButtonTest, PressAndReleaseInsideClicksOnceAndOutsideNever) {
    Tap({270, 300});
    EXPECT_EQ(clicks, 1);
    // The button spans x 170 to 370 and y 250 to 350, so this point is one unit inside both edges
    // and the next one is one unit past the right edge.
    Tap({369, 349});  // inside, near the top-right corner
    EXPECT_EQ(clicks, 2);
    Tap({371, 300});  // just right of the button
    Tap({270, 100});
    EXPECT_EQ(clicks, 2);
    // Pressed inside, released outside: no click; pressed outside, released inside: none either.
    Down({270, 300});
    EXPECT_TRUE(button->IsPressed());
    Up({500, 800});
    EXPECT_FALSE(button->IsPressed());
    Down({500, 800});
    Up({270, 300});
    EXPECT_EQ(clicks, 2);
}

// Both events are queued before a single frame, so the button has to handle them one by one;
// looking only at the pointer's state at the end of the frame would miss the click.
TEST_F(ButtonTest, ClickInOneFrameAndListenerRemoval) {
    pointer.Queue(InputEvent::Action::Down, {270, 300});
    pointer.Queue(InputEvent::Action::Up, {270, 300});
    Frames(1);
    EXPECT_EQ(clicks, 1);
    const auto handle = button->onClick.Add([this] { clicks += 10; });
    Tap({270, 300});
    // Both listeners run on this tap: 1 + 1 + 10 = 12. After the removal only the first is left,
    // giving 13, and removing the same handle again returns false.
    EXPECT_EQ(clicks, 12);
    EXPECT_TRUE(button->onClick.Remove(handle));
    EXPECT_FALSE(button->onClick.Remove(handle));
    Tap({270, 300});
    EXPECT_EQ(clicks, 13);
}

TEST_F(ButtonTest, NotInteractableButtonOrGroupIgnoresClicksAndInactiveButtonTakesNoHits) {
    button->interactable = false;
    Tap({270, 300});
    EXPECT_EQ(clicks, 0);
    button->interactable = true;
    // The group sits on the canvas, an ancestor of the button, so its flag has to reach down to
    // the elements below it.
    auto* group = canvas->AddComponent<UIOpacityGroup>();
    group->interactable = false;
    Tap({270, 300});
    EXPECT_EQ(clicks, 0);
    group->interactable = true;
    buttonObject->SetActive(false);
    EXPECT_TRUE(UI().Raycast({270, 300}).empty());
    Tap({270, 300});
    EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonTest, OverlayBlocksUntilItsGroupStopsBlocking) {
    // A full-screen panel drawn after (over) the button.
    SceneObject* overlay = MakeRect(canvas, "Overlay", {270, 480}, {540, 960}, {0, 0});
    overlay->AddComponent<UIImage>()->color = ColorRGBA(0, 0, 0, 0.5f);
    auto* group = overlay->AddComponent<UIOpacityGroup>();
    Tap({270, 300});
    EXPECT_EQ(clicks, 0);
    // Guards the front() call that follows, which is undefined on an empty result.
    ASSERT_FALSE(UI().Raycast({270, 300}).empty());
    EXPECT_EQ(UI().Raycast({270, 300}).front().object, overlay);

    group->blocksRaycasts = false;
    Tap({270, 300});
    EXPECT_EQ(clicks, 1);
    // An invisible group still blocks while it blocks raycasts.
    group->blocksRaycasts = true;
    group->alpha = 0;
    Tap({270, 300});
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, LaterCanvasOrHigherSortOrderIsHitFirst) {
    SceneObject* top = MakeCanvas(0);  // same sort order, later in the hierarchy: on top
    SceneObject* cover = MakeRect(top, "Cover", {270, 300}, {50, 50}, {0, 0});
    cover->AddComponent<UIImage>();
    EXPECT_EQ(UI().Raycast({270, 300}).front().object, cover);
    // Raises the first canvas above the later one. No frame runs before the next query, so the
    // changed order must take effect at once.
    canvas->GetComponent<UICanvas>()->sortOrder = 1;
    EXPECT_EQ(UI().Raycast({270, 300}).front().object, buttonObject);
    Tap({270, 300});
    EXPECT_EQ(clicks, 1);
}

}  // namespace
