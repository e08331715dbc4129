/*
 * Checks how a pointer movement is turned into a swipe direction, first through the pure function
 * ClassifySwipe and then through a gesture listener in a running scene. In the second part the
 * fixture plays press, moves and release one frame at a time, and the listener's event appends
 * each report to a list that the test inspects.
 */
#include "engine/ui/UIGestureListener.h"
#include "tests/engine/ui/UIFixture.h"

using namespace Engine;

namespace {

TEST(Swipe, NineDirectionsBySector) {
    struct Case {
        Vec2 movement;
        SwipeKind expected;
    };
    // Positive y is up. The last rows probe the sector edges: (100, 40) lies at 21.8 degrees and
    // is still Right, while (100, 42) at 22.8 degrees is already UpRight.
    const Case cases[] = {
        {{0, 0}, SwipeKind::None},        {{30, 0}, SwipeKind::None},  // shorter than 50
        {{-100, 100}, SwipeKind::UpLeft}, {{0, 100}, SwipeKind::Up},
        {{100, 100}, SwipeKind::UpRight}, {{-100, 0}, SwipeKind::Left},
        {{100, 0}, SwipeKind::Right},     {{-100, -100}, SwipeKind::DownLeft},
        {{0, -100}, SwipeKind::Down},     {{100, -100}, SwipeKind::DownRight},
        {{100, 40}, SwipeKind::Right},    {{100, 42}, SwipeKind::UpRight},  // 22.5 degrees is the boundary
        {{-10, -100}, SwipeKind::Down},   {{-100, 5}, SwipeKind::Left},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ClassifySwipe(c.movement, 50), c.expected)
            << c.movement.x << "," << c.movement.y << " gave "
            << SwipeKindName(ClassifySwipe(c.movement, 50));
    // With the last argument false there are no diagonals and the longer axis decides, even by as
    // little as 100.5 against 100.
    EXPECT_EQ(ClassifySwipe({100, 90}, 50, false), SwipeKind::Right);
    EXPECT_EQ(ClassifySwipe({90, 100}, 50, false), SwipeKind::Up);
    EXPECT_EQ(ClassifySwipe({-100, -100.5f}, 50, false), SwipeKind::Down);
}

class GestureTest : public UITest::UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        listener = scene->CreateObject("Swipes")->AddComponent<UIGestureListener>();
        listener->onGesture.Add([this](const UITouchInfo& info) { seen.push_back(info); });
    }
    // Takes frames + 1 frames in all: the press, frames - 1 evenly spaced moves, and the release.
    // With 90 the release comes 90 / 60 = 1.5 s after the press.
    void Swipe(Vec2 from, Vec2 to, int frames = 3) {
        Down(from);
        for (int i = 1; i < frames; ++i)
            Move(from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames)));
        Up(to);
    }
    UIGestureListener* listener = nullptr;
    std::vector<UITouchInfo> seen;
};

TEST_F(GestureTest, ListenerReportsSwipesOnReleaseWithinItsFilterAndTime) {
    Swipe({270, 400}, {400, 270});
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].direction, SwipeKind::DownRight);
    EXPECT_EQ(seen[0].startPosition, Vec2(270, 400));
    EXPECT_EQ(seen[0].endPosition, Vec2(400, 270));

    listener->direction = SwipeKind::Up;
    Swipe({270, 400}, {400, 270});
    EXPECT_EQ(seen.size(), 1u);
    Swipe({270, 400}, {270, 600});
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1].direction, SwipeKind::Up);
    // Too slow (more than a second of real time) or too short: nothing.
    Swipe({270, 400}, {270, 600}, 90);
    Swipe({270, 400}, {270, 420});
    EXPECT_EQ(seen.size(), 2u);

    // The direction filter is still Up here, yet the tap is reported, so that filter does not hold
    // taps back.
    listener->gesture = UIGestureKind::Tap;
    Tap({10, 10});
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[2].gesture, UIGestureKind::Tap);
}

}  // namespace
