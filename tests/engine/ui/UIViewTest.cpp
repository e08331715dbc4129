/*
 * Checks how a view moves between visible, hiding, hidden and showing, and what is drawn and
 * clickable on the way. The fixture makes one panel with an image and a view, and the view's four
 * callbacks write to a shared journal so that tests can compare their order. Tests start a change
 * with Show or Hide, advance it with Frames, and then look at the state, the journal or a rebuilt
 * render list.
 */
#include "engine/core/Time.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIView.h"
#include "tests/engine/ui/UIFixture.h"

using namespace Engine;

namespace {

class ViewTest : public UITest::UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        SceneObject* canvas = MakeCanvas();
        panel = MakeRect(canvas, "Panel", {270, 480}, {200, 200});
        panel->AddComponent<UIImage>();
        view = panel->AddComponent<UIView>();
        view->onShowStarted.Add([this] { journal.push_back("show started"); });
        view->onShowFinished.Add([this] { journal.push_back("show finished"); });
        view->onHideStarted.Add([this] { journal.push_back("hide started"); });
        view->onHideFinished.Add([this] { journal.push_back("hide finished"); });
    }
    // A quad takes two triangles, so six indices.
    size_t Quads() { return UI().Rebuild().indices.size() / 6; }
    // Uses at, so asking for the alpha when nothing is drawn throws instead of reading past the
    // end.
    float DrawnAlpha() { return UI().Rebuild().vertices.at(0).color.a; }

    SceneObject* panel = nullptr;
    UIView* view = nullptr;
    std::vector<std::string> journal;
};

TEST_F(ViewTest, AnimatedHideAndShowReachTheirEndStatesWithCallbacksInOrder) {
    ASSERT_TRUE(view->IsVisible());
    view->Hide();
    EXPECT_EQ(view->GetState(), UIView::State::Hiding);
    // IsVisible turns false as soon as hiding begins, although the panel is still being drawn.
    EXPECT_TRUE(view->IsVisible() == false);
    Frames(6);  // 0.1 s of 0.25
    EXPECT_GT(DrawnAlpha(), 0.0f);
    EXPECT_LT(DrawnAlpha(), 1.0f);
    Frames(12);
    EXPECT_EQ(view->GetState(), UIView::State::Hidden);
    EXPECT_EQ(Quads(), 0u);
    // A hidden view must leave hit testing as well as drawing.
    EXPECT_TRUE(UI().Raycast({270, 480}).empty());

    view->showAnimation = UIViewAnimation::Scale(0.5f, UIEase::OutBack);
    view->Show();
    EXPECT_TRUE(view->IsVisible());
    Frames(12);
    EXPECT_EQ(view->GetState(), UIView::State::Showing);
    EXPECT_FLOAT_EQ(DrawnAlpha(), 1.0f);  // a scale animation does not fade
    Frames(20);
    EXPECT_EQ(view->GetState(), UIView::State::Visible);
    const auto& list = UI().Rebuild();
    // Back at full size, the panel reaches from 270 - 100 = 170 to 480 + 100 = 580, so neither the
    // starting scale nor the overshoot of the easing may remain.
    EXPECT_FLOAT_EQ(list.vertices[0].position.x, 170);
    EXPECT_FLOAT_EQ(list.vertices[2].position.y, 580);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"hide started", "hide finished", "show started", "show finished"}));
}

TEST_F(ViewTest, InstantVariantsAndReversalMidway) {
    view->HideInstant();
    EXPECT_TRUE(view->IsHidden());
    view->ShowInstant();
    EXPECT_EQ(view->GetState(), UIView::State::Visible);
    // The instant calls skip the animation but still report both start and finish.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"hide started", "hide finished", "show started", "show finished"}));
    journal.clear();
    view->Show();  // already visible: nothing
    EXPECT_TRUE(journal.empty());

    view->Hide();
    Frames(6);
    const float midway = view->Visibility();
    EXPECT_GT(midway, 0.0f);
    view->Show();  // turns back from where the hide got to
    EXPECT_FLOAT_EQ(view->Visibility(), midway);
    Frames(30);
    EXPECT_EQ(view->GetState(), UIView::State::Visible);
    // There is no "hide finished", because the hide was turned round before its end.
    EXPECT_EQ(journal, (std::vector<std::string>{"hide started", "show started", "show finished"}));
}

TEST_F(ViewTest, HideAfterShowHidesAfterTheDelayUnlessSwitchedOff) {
    view->HideInstant();
    view->hideAfterShow = true;
    view->hideAfterShowDelay = 0.5f;
    view->Show();
    Frames(16);  // the show is done
    EXPECT_EQ(view->GetState(), UIView::State::Visible);
    // 48 frames, or 0.8 s, since Show: past the 0.25 s show plus the 0.5 s delay.
    Frames(32);  // the delay passed: hiding
    EXPECT_FALSE(view->IsVisible());
    Frames(20);
    EXPECT_TRUE(view->IsHidden());

    view->hideAfterShow = false;
    view->Show();
    // Two seconds, far longer than the delay that hid the view before.
    Frames(120);
    EXPECT_EQ(view->GetState(), UIView::State::Visible);
}

TEST_F(ViewTest, SlideStartsOffScreenAndGameTimeAnimationsFollowTheTimeScale) {
    view->HideInstant();
    view->showAnimation = UIViewAnimation::Slide(UISlide::Left, 0.25f, UIEase::Linear);
    Time::SetTimeScale(0.05f);
    view->Show();
    Frames(1);
    // Vertex 1 is a right-hand corner, so a negative x puts the whole panel off screen.
    EXPECT_LT(UI().Rebuild().vertices[1].position.x, 0.0f);  // still left of the screen
    Frames(30);
    // 31 frames are about 0.52 s of real time but only 0.026 s at this time scale, so the 0.25 s
    // slide is still running.
    EXPECT_EQ(view->GetState(), UIView::State::Showing);
    view->unscaledTime = true;
    // On unscaled time, 16 frames (0.27 s) are enough to finish even though the time scale is
    // still 0.05.
    Frames(16);
    EXPECT_EQ(view->GetState(), UIView::State::Visible);
    Time::SetTimeScale(1);
    EXPECT_FLOAT_EQ(UI().Rebuild().vertices[0].position.x, 170);
}

TEST_F(ViewTest, ButtonsInAHidingViewTakeNoClicks) {
    int clicks = 0;
    panel->AddComponent<UIButton>()->onClick.Add([&] { ++clicks; });
    Tap({270, 480});
    EXPECT_EQ(clicks, 1);
    // Only starts the hide. Clicks must stop from this moment, not when the panel is gone.
    view->Hide();
    Tap({270, 480});
    EXPECT_EQ(clicks, 1);
}

}  // namespace
