// Popups, the message and status banners, the gesture hint and the coin pickup flights of the shipped UI
// scene, driven by signals fired on the game's hub.
#include "UISceneFixture.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIOpacityGroup.h"
#include "engine/ui/UIText.h"
#include "engine/ui/UIView.h"
#include "game/GameConfig.h"
#include "game/LevelSignals.h"
#include "game/PresentationSignals.h"
#include "game/StorageManager.h"
#include "game/ui/CurrencyUI.h"
#include "game/ui/GameGestureUI.h"
#include "game/ui/GamePopupUI.h"

namespace {

using namespace Zelbo;

// Boots the shipped UI scene, fires signals or changes stored values, steps frames of 1/60 s and
// reads back the labels, images, views and positions that result. Signals reach the UI inside
// Fire, so a text or pool index can be read on the next line, while movement, fades and count-ups
// need frames. The accessors go through the harness, so they work only after Boot. Config hands
// out the live settings record, so a switch flipped in mid-test governs the signals that follow.
struct Feedback : UITest::UIScene {
    Engine::SignalHub& Hub() const { return *h->runtime->Project().Hub(); }
    GameConfig& Config() const { return *h->runtime->Project().Resolve<GameConfig>(); }
    StorageManager& Storage() const { return *h->runtime->Project().Resolve<StorageManager>(); }
};

TEST_F(Feedback, PopupsTakeThePoolInTurnDriftAndFade) {
    Boot();
    auto* popups = Get<Tovik::GamePopupUI>("UI/Popups");
    std::vector<int> slots;
    // LastIndex is read before the signal, so slots holds the label each popup is about to take.
    // Four labels serve six popups: after index 3 the count returns to 0, and it stands at 2 when
    // the loop ends.
    for (int i = 0; i < 6; ++i) {
        slots.push_back(popups->LastIndex());
        Hub().Fire(GamePopupSignal{Engine::Vec3(1, 2, 3), "+" + std::to_string(i + 1),
                                   Engine::ColorRGBA(1, 0, 0, 1)});
    }
    EXPECT_EQ(slots, (std::vector<int>{0, 1, 2, 3, 0, 1}));
    auto* label = Get<Engine::UIText>("UI/Popups/Popup0");
    EXPECT_EQ(label->Text(), "+5");  // the fifth popup reused the oldest label
    EXPECT_EQ(label->color.r, 1.0f);
    // Popup2 is used once in the loop, so its fade and drift run undisturbed. After 45 frames
    // (0.75 s) it is partly faded; after 95 (about 1.6 s) it is gone, 300 units above its start.
    auto* group = Get<Engine::UIOpacityGroup>("UI/Popups/Popup2");
    const float startY = group->Object()->Position().y;
    h->Frames(45);
    EXPECT_GT(group->alpha, 0.0f);
    EXPECT_LT(group->alpha, 1.0f);
    h->Frames(50);
    EXPECT_FLOAT_EQ(group->alpha, 0.0f);
    EXPECT_NEAR(group->Object()->Position().y - startY, 300.0f, 0.5f);

    // With the switch off a popup signal takes no label, so the index stays at 2.
    Config().visualSettings.showPopup = false;
    Hub().Fire(GamePopupSignal{Engine::Vec3(0), "off", Engine::ColorRGBA(1, 1, 1, 1)});
    EXPECT_EQ(popups->LastIndex(), 2);
    Config().visualSettings.showPopup = true;
}

TEST_F(Feedback, MessageBannerShowsForTwoSecondsAndStatusBannerFollowsVideoTest) {
    Boot();
    auto* banner = Get<Engine::UIView>("UI/Message");
    Hub().Fire(GameMessageSignal{"Well Played!", Engine::ColorRGBA(0, 1, 0, 1)});
    EXPECT_EQ(Get<Engine::UIText>("UI/Message/Banner/Text")->Text(), "Well Played!");
    h->Frames(60);
    Hub().Fire(GameMessageSignal{"Again!", Engine::ColorRGBA(1, 1, 1, 1)});
    EXPECT_EQ(Get<Engine::UIText>("UI/Message/Banner/Text")->Text(), "Again!");  // replaced at once
    // 60 + 62 = 122 frames, just past the 120 that make 2 s. The second message does not extend
    // the time, so it has been up for only about one second.
    h->Frames(62);  // the first message's Hide comes 2 s after it, the banner fades out
    EXPECT_FALSE(banner->IsVisible());
    // IsVisible is already false during the fade; the extra frames let it finish before IsHidden
    // is checked.
    h->Frames(20);
    EXPECT_TRUE(banner->IsHidden());
    EXPECT_TRUE(banner->hideAfterShow);
    // With videoTest on (the shipped value) the status banner switches itself off.
    EXPECT_FALSE(Find("UI/Countdown/Status")->ActiveSelf());

    Config().visualSettings.showMessage = false;
    Config().gameSettings.videoTest = false;
    // The status banner switched itself off earlier, so it has to be activated by hand, after
    // videoTest is cleared. The message then shows there alone, since showMessage holds the main
    // banner back.
    Find("UI/Countdown/Status")->SetActive(true);
    Hub().Fire(GameMessageSignal{"3", Engine::ColorRGBA(1, 1, 1, 1)});
    h->Frames(30);
    EXPECT_TRUE(banner->IsHidden());
    EXPECT_TRUE(Get<Engine::UIView>("UI/Countdown/Status")->IsVisible());
    EXPECT_EQ(Get<Engine::UIText>("UI/Countdown/Status/Text")->Text(), "3");
    Config().visualSettings.showMessage = true;
    Config().gameSettings.videoTest = true;
}

TEST_F(Feedback, GestureHintFollowsTheFingerAndSwipesUp) {
    Boot();
    auto* hint = Get<Tovik::GameGestureUI>("UI/Gesture");
    auto* image = Get<Engine::UIImage>("UI/Gesture/Hand");
    EXPECT_FALSE(image->Enabled());  // None when created
    Hub().Fire(GameGestureSignal{GestureType::Cursor, Engine::Vec3(120, 340, 0)});
    EXPECT_TRUE(image->Enabled());
    EXPECT_EQ(image->sprite, "Sprites/hand");
    EXPECT_FLOAT_EQ(image->Object()->Position().x, 120.0f);
    EXPECT_FLOAT_EQ(image->Object()->Position().y, 340.0f);
    Hub().Fire(GameGestureSignal{GestureType::None, Engine::Vec3(130, 300, 0)});
    EXPECT_FALSE(image->Enabled());

    Hub().Fire(GameGestureSignal{GestureType::SwipeUp, Engine::Vec3(200, 100, 0)});
    EXPECT_EQ(hint->Picture(), "Sprites/swipe");
    // The swipe carries the hand 200 units up from the signal's point, from y 100 to 300. Frame 15
    // is on the way; by frame 35 (about 0.58 s) the move has ended.
    h->Frames(15);
    EXPECT_GT(image->Object()->Position().y, 100.0f);
    h->Frames(20);
    EXPECT_NEAR(image->Object()->Position().y, 300.0f, 0.01f);
    EXPECT_EQ(hint->Picture(), "");
    EXPECT_TRUE(image->Enabled());  // the picture is cleared, the image stays on
}

TEST_F(Feedback, CoinPickupsAreShownOnArrivalOrAtOnceAndNeverCreditedByTheCounter) {
    Boot();
    auto* counter = Get<Tovik::CurrencyUI>("UI/Currency");
    Engine::SceneObject* icon = Find("UI/Currency/Icon");
    const int start = Storage().Currency();
    // A sender credits its coins and then announces them, as the runner's sensor does.
    auto pickup = [&](Engine::Vec3 at, int value) {
        Storage().SetCurrency(Storage().Currency() + value);
        Hub().Fire(CurrencyAddPopupSignal{at, value});
    };
    pickup(Engine::Vec3(0, 0, 0), 10);
    h->Frames(20);
    pickup(Engine::Vec3(1, 0, 0), 5);
    EXPECT_EQ(Storage().Currency(), start + 15);     // the counter adds nothing
    EXPECT_EQ(counter->Object()->ChildCount(), 5u);  // the counter's three parts and two coins
    // The first coin needs 60 frames and 20 have already passed, which leaves about 40.
    const int first = RunUntil([&] { return counter->Currency() != start; });
    EXPECT_NEAR(first, 40, 2);  // currencyMoveTime 1 s after the first pickup
    // The count-up takes 0.1 s, or 6 frames, so 8 complete it. That is about frame 68, while the
    // second coin, sent at frame 20, lands near frame 80.
    h->Frames(8);
    EXPECT_EQ(counter->Currency(), start + 10) << "the coin still flying is held back";
    EXPECT_GT(icon->LocalScale().x, 1.0f);  // punched
    RunUntil([&] { return counter->Currency() == start + 15; });
    // Leaves time for the icon's punch to settle back to scale 1.
    h->Frames(30);
    EXPECT_EQ(Storage().Currency(), start + 15);
    EXPECT_EQ(counter->Object()->ChildCount(), 3u);
    EXPECT_NEAR(icon->LocalScale().x, 1.0f, 1e-4f);

    Config().visualSettings.showCurrencyPopup = false;
    pickup(Engine::Vec3(0), 10);
    EXPECT_EQ(Storage().Currency(), start + 25);
    // Without a flight the count-up starts at once: after 3 of its 6 frames the value is in
    // between, after 9 it is the full sum.
    h->Frames(3);
    EXPECT_GT(counter->Currency(), start + 15);  // counting up over 0.1 s
    EXPECT_LT(counter->Currency(), start + 25);
    h->Frames(6);
    EXPECT_EQ(counter->Currency(), start + 25);
    Config().visualSettings.showCurrencyPopup = true;
}

TEST_F(Feedback, CounterHidesDuringPlayUnlessShownInGame) {
    Boot();
    Config().visualSettings.showCurrencyUiInGame = false;
    auto* view = Get<Engine::UIView>("UI/Currency");
    EXPECT_TRUE(view->IsVisible());
    Hub().Fire(LevelStartSignal{});
    h->Frames(30);
    EXPECT_TRUE(view->IsHidden());
    Hub().Fire(LevelFailSignal{});
    h->Frames(30);
    EXPECT_TRUE(view->IsVisible());
    Config().visualSettings.showCurrencyUiInGame = true;
    Hub().Fire(LevelStartSignal{});
    h->Frames(30);
    EXPECT_TRUE(view->IsVisible());
}

TEST_F(Feedback, ScoreLabelEndsOnTheNewestScore) {
    Boot();
    Hub().Fire(LevelStartSignal{});
    auto* score = Get<Engine::UIText>("UI/HUD/Score");
    Storage().SetCurrentScore(40);
    h->Frames(5);
    // The new score comes 5 frames after the first. The label must head for 100 from there, and a
    // count towards 40 must not write its value last.
    Storage().SetCurrentScore(100);
    h->Frames(5);
    const int mid = std::stoi(score->Text());
    EXPECT_GT(mid, 0);
    EXPECT_LT(mid, 100);
    h->Frames(20);
    EXPECT_EQ(score->Text(), "100");
}

}  // namespace
