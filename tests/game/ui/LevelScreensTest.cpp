// The start, win and lose screens and the HUD in the shipped UI scene, beside a level that waits for its
// start, driven by the level manager's simulation operations and by taps on the screen.
#include "UISceneFixture.h"
#include "engine/platform/HapticsService.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIText.h"
#include "engine/ui/UIView.h"
#include "game/LevelManager.h"
#include "game/LevelSignals.h"
#include "game/StorageManager.h"
#include "game/ui/FinalScoreUI.h"
#include "game/ui/PreGameUI.h"
#include "game/ui/UIUtils.h"

namespace {

using UITest::UIScene;

// Screen points of the authored buttons (canvas 540 x 960 at scale 1).
constexpr float kStartX = 270, kStartY = 170;
constexpr float kContinueX = 270, kContinueY = 150;
constexpr float kRetryX = 270, kRetryY = 220;

struct Screens : UIScene {
    Zelbo::LevelManager* Level() const {
        Engine::Scene* s = SceneNamed("1");
        return s ? s->FindComponent<Zelbo::LevelManager>() : nullptr;
    }
    Zelbo::StorageManager* Storage() const { return h->runtime->Project().Resolve<Zelbo::StorageManager>(); }
    std::string TextOf(const std::string& path) const {
        auto* t = Get<Engine::UIText>(path);
        return t ? t->Text() : "<none>";
    }
    Engine::UIView* View(const std::string& path) const { return Get<Engine::UIView>(path); }
};

TEST_F(Screens, StartButtonFiresOneLevelStartAndTheHudTakesOver) {
    Boot();
    EXPECT_EQ(TextOf("UI/StartScreen/Title/Text"), "LEVEL 1");
    EXPECT_TRUE(View("UI/StartScreen")->IsVisible());
    EXPECT_FALSE(View("UI/HUD")->IsVisible());
    Storage()->SetTotalEntities(12);
    const int from = Engine::Time::FrameCount();
    Tap(kStartX, kStartY);
    EXPECT_EQ(Count("LevelStartSignal", from), 1);
    EXPECT_TRUE(Get<Tovik::PreGameUI>("UI/StartScreen")->LevelStarted());
    h->Frames(30);
    EXPECT_TRUE(View("UI/StartScreen")->IsHidden());
    EXPECT_TRUE(View("UI/Tutorial")->IsHidden());
    EXPECT_TRUE(View("UI/HUD")->IsVisible());
    EXPECT_EQ(TextOf("UI/HUD/TopBar/CurrentBadge/Number"), "1");
    EXPECT_EQ(TextOf("UI/HUD/TopBar/NextBadge/Number"), "2");
    EXPECT_EQ(TextOf("UI/HUD/Entities/Count"), "0/12");
    // The start screen is hidden: a second tap where its button was starts nothing.
    Tap(kStartX, kStartY);
    EXPECT_EQ(Count("LevelStartSignal", from), 1);
}

TEST_F(Screens, StartScreenTextFollowsTheAnnouncedLoad) {
    Boot();
    Storage()->SetCurrentLevel(7);
    EXPECT_EQ(TextOf("UI/StartScreen/Title/Text"), "LEVEL 1");
    h->runtime->Project().Hub()->Fire(Zelbo::LevelLoadSignal{});
    EXPECT_EQ(TextOf("UI/StartScreen/Title/Text"), "LEVEL 7");
}

TEST_F(Screens, PressOnThePlayFieldStartsTheLevelThroughThePullReleaseInput) {
    UITest::Options o;
    o.pullReleaseInput = true;
    Boot(o);
    const int from = Engine::Time::FrameCount();
    Tap(270, 600);  // nothing of the UI is there
    EXPECT_EQ(Count("LevelStartSignal", from), 1);
    h->Frames(30);
    EXPECT_TRUE(View("UI/StartScreen")->IsHidden());
    EXPECT_TRUE(Get<Tovik::PreGameUI>("UI/StartScreen")->LevelStarted());
    EXPECT_TRUE(View("UI/HUD")->IsVisible());
}

TEST_F(Screens, StartButtonUnderThePullReleaseInputStillStartsOnce) {
    UITest::Options o;
    o.pullReleaseInput = true;
    Boot(o);
    const int from = Engine::Time::FrameCount();
    Tap(kStartX, kStartY);
    h->Frames(2);
    EXPECT_EQ(Count("LevelStartSignal", from), 1);
}

TEST_F(Screens, HudFollowsScoreAndKills) {
    Boot();
    Level()->Sim_LevelStart();
    Storage()->SetTotalEntities(4);
    Level()->Sim_IncreaseScore(7);
    h->Frames(20);
    EXPECT_EQ(TextOf("UI/HUD/Score"), "7");
    Engine::SceneObject* icon = Find("UI/HUD/Entities/Icon");
    Storage()->SetCurrentEntity(3);
    EXPECT_EQ(TextOf("UI/HUD/Entities/Count"), "3/4");
    h->Frames(10);
    EXPECT_GT(icon->LocalScale().x, 1.2f);  // pulsing
    h->Frames(30);
    EXPECT_NEAR(icon->LocalScale().x, 1.0f, 1e-3f);
    Storage()->SetTotalEntities(6);  // the same count over a new total: text only, no pulse
    EXPECT_EQ(TextOf("UI/HUD/Entities/Count"), "3/6");
    h->Frames(5);
    EXPECT_NEAR(icon->LocalScale().x, 1.0f, 1e-3f);
    Level()->Sim_LevelComplete();
    h->Frames(30);
    EXPECT_TRUE(View("UI/HUD")->IsHidden());
}

TEST_F(Screens, WinSequenceGrowsCountsSpraysAndContinues) {
    Boot();
    const int coinsBefore = Storage()->Currency();
    Level()->Sim_LevelStart();
    Storage()->SetTotalEntities(5);
    Storage()->SetCurrentEntity(3);
    Level()->Sim_IncreaseScore(35);
    h->Frames(5);
    Level()->Sim_LevelComplete();
    const int hapticsBefore = Engine::HapticsService::PlayedCount();  // after the level's own win pulse
    const int completeFrame = Engine::Time::FrameCount();
    EXPECT_EQ(Storage()->Currency(), coinsBefore + 35);  // credited by the bookkeeping at once

    Engine::SceneObject* panel = Find("UI/WinScreen/VictoryPanel");
    Engine::SceneObject* button = Find("UI/WinScreen/ContinueButton");
    // Nothing before showWinUIAfter (0.5 s = 30 frames).
    h->Frames(28);
    EXPECT_FALSE(View("UI/WinScreen")->IsVisible());
    h->Frames(4);
    EXPECT_TRUE(View("UI/WinScreen")->IsVisible());
    EXPECT_EQ(TextOf("UI/WinScreen/Title"), "LEVEL 1 COMPLETE");
    EXPECT_FALSE(button->ActiveSelf());
    EXPECT_EQ(TextOf("UI/WinScreen/VictoryPanel/FinalScore/EntityText"), "x0");
    // The panel grows over victoryPnlOpenDuration (0.5 s).
    h->Frames(15);
    EXPECT_GT(panel->LocalScale().x, 0.0f);
    EXPECT_LT(panel->LocalScale().x, 1.0f);
    h->Frames(17);
    EXPECT_FLOAT_EQ(panel->LocalScale().x, 1.0f);
    EXPECT_FALSE(button->ActiveSelf());  // the final score still has to count

    const int buttonFrames = RunUntil([&] { return button->ActiveSelf(); });
    const int activeFrame = Engine::Time::FrameCount();
    // 0.5 s delay + 0.5 s panel + 0.6 s score panel + 0.25 s count, about 111 frames after the win.
    EXPECT_NEAR(activeFrame - completeFrame, 111, 4) << buttonFrames;
    EXPECT_EQ(TextOf("UI/WinScreen/VictoryPanel/FinalScore/ScoreText"), "35");
    EXPECT_EQ(Count("CurrencyUpdateSignal", activeFrame), 0);

    // 35 / 10 = 3 coins, each arriving with a Success pulse and a counter refresh within 1.5 s.
    h->Frames(95);  // at most 0.5 s delay + 0.5 s spray + 0.5 s flight
    EXPECT_EQ(Count("CurrencyUpdateSignal", activeFrame), 3);
    EXPECT_EQ(Engine::HapticsService::PlayedCount() - hapticsBefore, 3);
    EXPECT_EQ(TextOf("UI/WinScreen/VictoryPanel/FinalScore/EntityText"), "x3");
    EXPECT_EQ(TextOf("UI/Currency/Amount"), Tovik::UIUtils::MakeKmb(coinsBefore + 35));
    EXPECT_TRUE(View("UI/Currency")->IsVisible());

    // The continue button has its own appear animation and asks for the next level.
    EXPECT_FLOAT_EQ(button->LocalScale().x, 1.0f);
    const int from = Engine::Time::FrameCount();
    bool hiddenWhenAsked = false;
    h->runtime->Project().Hub()->Subscribe<Zelbo::LevelLoadNextSignal>(
        this, [&](const Zelbo::LevelLoadNextSignal&) { hiddenWhenAsked = View("UI/WinScreen")->IsHidden(); });
    Tap(kContinueX, kContinueY);
    h->runtime->Project().Hub()->UnsubscribeOwner(this);
    EXPECT_EQ(Count("LevelLoadNextSignal", from), 1);
    EXPECT_TRUE(hiddenWhenAsked);  // hidden at once, before the next level is asked for
    RunUntil([&] { return SceneNamed("2") != nullptr && UI() != nullptr; }, 30);
    h->Frames(3);
    ASSERT_NE(SceneNamed("2"), nullptr);
    EXPECT_EQ(Storage()->CurrentLevel(), 2);
    ASSERT_NE(UI(), nullptr);
    EXPECT_EQ(TextOf("UI/StartScreen/Title/Text"), "LEVEL 2");
    EXPECT_FALSE(View("UI/WinScreen")->IsVisible());
}

TEST_F(Screens, LoseScreenOpensLateOffersRetryAfterItsPanelAndReloads) {
    Boot();
    Level()->Sim_LevelStart();
    h->Frames(2);
    Level()->Sim_LevelFail();
    Engine::SceneObject* retry = Find("UI/LoseScreen/RetryButton");
    h->Frames(118);
    EXPECT_FALSE(View("UI/LoseScreen")->IsVisible());
    EXPECT_TRUE(View("UI/HUD")->IsVisible());  // the HUD stays under the lose screen
    h->Frames(3);
    EXPECT_TRUE(View("UI/LoseScreen")->IsVisible());
    EXPECT_EQ(TextOf("UI/LoseScreen/LosePanel/Title"), "LEVEL 1 FAIL");
    const int opened = Engine::Time::FrameCount();
    const int frames = RunUntil([&] { return retry->ActiveSelf(); });
    EXPECT_NEAR(frames, 15, 2);  // 0.25 s after the sequence starts
    (void)opened;
    const int from = Engine::Time::FrameCount();
    Tap(kRetryX, kRetryY);
    EXPECT_EQ(Count("LevelLoadSameSignal", from), 1);
    h->Frames(5);
    ASSERT_NE(SceneNamed("1"), nullptr);
    EXPECT_EQ(Storage()->CurrentLevel(), 1);
    ASSERT_NE(UI(), nullptr);
    EXPECT_FALSE(View("UI/LoseScreen")->IsVisible());
    EXPECT_TRUE(View("UI/StartScreen")->IsVisible());
}

TEST_F(Screens, CoinSprayIsCappedSkipsSmallScoresAndAlwaysEndsWithTheCounterUpdated) {
    Boot();
    auto* panel = Get<Tovik::FinalScoreUI>("UI/WinScreen/VictoryPanel/FinalScore");
    Engine::SceneObject* o = panel->Object();
    const size_t before = o->ChildCount();
    const std::pair<int, size_t> cases[] = {{9, 0}, {10, 1}, {19, 1}, {199, 19}, {200, 20}, {5000, 20}};
    for (const auto& [score, coins] : cases) {
        const int from = Engine::Time::FrameCount();
        panel->CollectCoins(score, 10);
        EXPECT_EQ(o->ChildCount() - before, coins) << score;
        h->Frames(95);  // every coin has arrived and is gone
        EXPECT_EQ(o->ChildCount(), before) << score;
        // One counter update per arrival; without a coin to fly, one at once, so the counter never keeps
        // an old balance.
        EXPECT_EQ(Count("CurrencyUpdateSignal", from), static_cast<int>(std::max<size_t>(coins, 1))) << score;
    }
}

}  // namespace
