// Animation presets, the buttons and images that play them, the draggable element, the loading cover,
// the font swap and the restart button, on objects added to the shipped UI scene.
#include "UISceneFixture.h"
#include "engine/scene/Resources.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICanvas.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIOpacityGroup.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UIText.h"
#include "engine/ui/UIView.h"
#include "game/LevelSignals.h"
#include "game/ui/AnimationPresets.h"
#include "game/ui/DraggableUI.h"
#include "game/ui/GlobalUI.h"
#include "game/ui/RestartButton.h"
#include "game/ui/SettingsButton.h"

namespace {

/// Counts its plays; stands in for a press animation.
class CountingPreset : public Tovik::AnimationUIBase {
public:
    int plays = 0;
    // The completion callback is dropped, so whatever a widget hangs on the end of the animation
    // would not run with this preset. The toggle test therefore also shows that the fill does not
    // wait for the press animation.
    void Animate(Engine::UIImage*, float, std::function<void()>) override { ++plays; }
};

// Tests boot the scene first and add their own objects afterwards, because NewImage looks up the
// canvas object "UI" in the running scene.
struct Widgets : UITest::UIScene {
    /// An image element under the UI canvas, at a canvas point.
    Engine::UIImage* NewImage(const std::string& name, Engine::Vec2 at) {
        Engine::SceneObject* o = UI()->CreateObject(name, Find("UI"));
        o->SetLocalPosition(Engine::Vec3(at, 0));
        o->AddComponent<Engine::UIRect>()->sizeDelta = Engine::Vec2(80, 80);
        return o->AddComponent<Engine::UIImage>();
    }
};

TEST_F(Widgets, ScalePresetGoesOutAndComesBackInTwiceItsDuration) {
    Boot();
    Engine::UIImage* image = NewImage("Badge", {100, 100});
    Tovik::ScaleAnimationUI preset;  // 2 loops, yoyo, linear, 1.2
    int done = 0;
    preset.Animate(image, 0.2f, [&] { ++done; });
    // At 60 frames a second, 12 frames are 0.2 s, the end of the first of the two loops, so the
    // scale is at its peak of 1.2.
    h->Frames(12);
    EXPECT_NEAR(image->Object()->LocalScale().x, 1.2f, 0.02f);
    // That makes 25 frames, one more than the 24 (0.4 s) the way out and back needs, so the scale
    // is exactly 1 again and the callback has run once.
    h->Frames(13);
    EXPECT_FLOAT_EQ(image->Object()->LocalScale().x, 1.0f);
    EXPECT_EQ(done, 1);
}

TEST_F(Widgets, TurnPresetEndsWithoutRotationAndCombinedPlaysTogether) {
    Boot();
    Engine::UIImage* image = NewImage("Badge", {100, 100});
    // The turn starts from a tilt of 45 degrees, so ending without rotation is a real change and
    // not just the initial state.
    image->Object()->SetEulerAngles(Engine::Vec3(0, 0, 45));
    Tovik::TurnRotateAnimationUI turn;
    int done = 0;
    turn.Animate(image, 0.4f, [&] { ++done; });
    // Six frames are 0.1 s of the 0.4 s, enough for the angle to have dropped from 45 to below 40
    // degrees.
    h->Frames(6);
    EXPECT_LT(image->Object()->EulerAngles().z, 40.0f);
    h->Frames(30);
    EXPECT_EQ(done, 1);
    const Engine::Quat q = image->Object()->Rotation();
    // A quaternion and its negative describe the same rotation, so the sign of w is ignored; a
    // magnitude of 1 means an angle of zero.
    EXPECT_NEAR(std::fabs(q.w), 1.0f, 1e-5f);

    auto move = std::make_shared<Tovik::MoveAnimationUI>();
    move->moveFactor = Engine::Vec3(0, 50, 0);
    auto scale = std::make_shared<Tovik::ScaleAnimationUI>();
    Tovik::AnimationsCombinedUI both;
    both.animations = {move, scale};
    // The combined preset does not report its end: this counter must still be 0 after both parts
    // have finished, so callers can't chain work on it.
    int never = 0;
    const float y = image->Object()->Position().y;
    both.Animate(image, 0.5f, [&] { ++never; });
    // After 15 frames (0.25 s), half of the first 0.5 s loop, the linear scale is near 1.1. Both
    // thresholds being passed at the same moment shows that the parts run together and not in
    // turn.
    h->Frames(15);
    EXPECT_GT(image->Object()->Position().y, y + 10);
    EXPECT_GT(image->Object()->LocalScale().x, 1.05f);
    // 75 frames are 1.25 s, past the 1 s that two loops of 0.5 s take, so the move is back at its
    // starting height.
    h->Frames(60);
    EXPECT_NEAR(image->Object()->Position().y, y, 0.01f);
    EXPECT_EQ(never, 0);
}

TEST_F(Widgets, SettingsButtonClickedTwiceEndsOffAfterTwoPresses) {
    Boot();
    Engine::UIImage* image = NewImage("Toggle", {300, 600});
    Engine::SceneObject* o = image->Object();
    o->AddComponent<Engine::UIButton>();
    Engine::UIImage* fill = NewImage("Fill", {300, 600});
    fill->fillMethod = Engine::UIFillMethod::Horizontal;
    fill->fillAmount = 0;
    auto* toggle = o->AddComponent<Tovik::SettingsButton>();
    auto press = std::make_shared<CountingPreset>();
    toggle->animationUI = press;
    toggle->settingsFillImg = fill;
    EXPECT_EQ(toggle->button.Get(), o->GetComponent<Engine::UIButton>());  // defaults to its own object
    // The state flips inside the click itself, while the fill needs frames to follow; that is why
    // On is checked before any frame runs and the fill only after 35.
    o->GetComponent<Engine::UIButton>()->Click();
    EXPECT_TRUE(toggle->On());
    h->Frames(35);
    EXPECT_FLOAT_EQ(fill->fillAmount, 1.0f);
    o->GetComponent<Engine::UIButton>()->Click();
    EXPECT_FALSE(toggle->On());
    h->Frames(35);
    EXPECT_FLOAT_EQ(fill->fillAmount, 0.0f);
    // The press animation plays on switching off as well as on switching on.
    EXPECT_EQ(press->plays, 2);
}

TEST_F(Widgets, ShippedPresetsLoadAndABadOneNamesItsFile) {
    // The two faulty files are written after the assets are copied and before the boot, so the
    // game starts with a folder that already holds them.
    CopyAssets();
    UITest::WriteJson(assets.path / "UI" / "Presets" / "Bad.json", {{"type", "GameConfig"}});
    // The type is a valid preset but a number field holds text, so the failure comes from reading
    // the field, and the message has to name both file and field.
    UITest::WriteJson(assets.path / "UI" / "Presets" / "Wrong.json",
                      {{"type", "Tovik.ScaleAnimationUI"}, {"scaleFactor", "big"}});
    Boot();
    for (const char* p : {"ButtonPress", "Appear", "Bob", "Sway", "Spin"})
        EXPECT_NE(Tovik::AnimationUIBase::Load(std::string("UI/Presets/") + p), nullptr) << p;
    // Loading one path twice gives the same object, so a change made to a loaded preset shows up
    // for its other users too.
    EXPECT_EQ(Tovik::AnimationUIBase::Load("UI/Presets/Sway"),
              Tovik::AnimationUIBase::Load("UI/Presets/Sway"));
    // Returns the error text, or "no error" when the load succeeds, which makes the searches below
    // fail with a readable message. Only LoadError is caught; another exception type fails the
    // test.
    auto message = [](const std::string& path) {
        try {
            Tovik::AnimationUIBase::Load(path);
        } catch (const Engine::LoadError& e) {
            return std::string(e.what());
        }
        return std::string("no error");
    };
    EXPECT_NE(
        message("UI/Presets/Bad").find("Bad.json: field 'type': \"GameConfig\" is not an animation preset"),
        std::string::npos)
        << message("UI/Presets/Bad");
    const std::string wrong = message("UI/Presets/Wrong");
    EXPECT_NE(wrong.find("Wrong.json"), std::string::npos) << wrong;
    EXPECT_NE(wrong.find("scaleFactor"), std::string::npos) << wrong;
}

TEST_F(Widgets, DraggedElementFollowsTheFingerOnACanvasOfScaleTwo) {
    Boot();
    Engine::SceneObject* root = UI()->CreateObject("DragCanvas");
    auto* canvas = root->AddComponent<Engine::UICanvas>();
    // With screen scaling off the factor stays at 2 whatever the screen size, so the card's local
    // 100 lies at pixel 200, where the script presses.
    canvas->scaleWithScreenSize = false;
    canvas->scaleFactor = 2;
    Engine::SceneObject* card = UI()->CreateObject("Card", root);
    card->SetLocalPosition(Engine::Vec3(100, 100, 0));
    auto* rect = card->AddComponent<Engine::UIRect>();
    rect->sizeDelta = Engine::Vec2(60, 60);
    card->AddComponent<Engine::UIImage>();
    auto* group = card->AddComponent<Engine::UIOpacityGroup>();
    auto* drag = card->AddComponent<Tovik::DraggableUI>();
    int starts = 0, ends = 0;
    drag->onDragStart.Add([&] { ++starts; });
    drag->onDragEnd.Add([&] { ++ends; });
    h->Frames(1);
    const Engine::Vec2 before = rect->AnchoredPosition();
    const float screenX = card->Position().x;
    EXPECT_NEAR(screenX, 200.0f, 0.01f);
    // Script events use absolute frame numbers, so they are counted from the next frame on.
    const int f = Engine::Time::FrameCount() + 1;
    nlohmann::json script = {{"events",
                              {{{"at", f}, {"pointer", "down"}, {"x", 200}, {"y", 200}},
                               {{"at", f + 1}, {"pointer", "move"}, {"x", 212}, {"y", 200}},
                               {{"at", f + 2}, {"pointer", "move"}, {"x", 226}, {"y", 200}},
                               {{"at", f + 3}, {"pointer", "move"}, {"x", 240}, {"y", 200}},
                               {{"at", f + 12}, {"pointer", "up"}, {"x", 240}, {"y", 200}}}}};
    h->input = std::make_unique<Engine::ScriptedInput>(Engine::ParseInputScript(script, "drag"));
    // The moves are done by now but the release at f + 12 is not, so these checks see the drag in
    // progress: the card is faded and lets raycasts through.
    h->Frames(10);
    EXPECT_EQ(starts, 1);
    EXPECT_FALSE(group->blocksRaycasts);
    EXPECT_NEAR(group->alpha, 0.6f, 1e-4f);
    // Runs past the release and leaves the opacity some frames to return to 1.
    h->Frames(12);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(group->blocksRaycasts);
    EXPECT_NEAR(group->alpha, 1.0f, 1e-4f);
    EXPECT_NEAR(rect->AnchoredPosition().x - before.x, 20.0f, 1e-3f);  // 40 pixels at scale 2
    EXPECT_NEAR(card->Position().x - screenX, 40.0f, 1e-3f);
}

TEST_F(Widgets, LoadingCoverShowsOnlyWhenConfiguredAndHidesAtTheStart) {
    Boot();
    auto* cover = Get<Engine::UIView>("UI/Loading");
    EXPECT_TRUE(cover->IsHidden());  // showLoadingUI is off
    h->runtime->Project().Hub()->Fire(Zelbo::LevelStartSignal{});
    h->Frames(2);
    EXPECT_TRUE(cover->IsHidden());
}

TEST_F(Widgets, LoadingCoverWhenOnCoversUntilTheLevelStarts) {
    UITest::Options o;
    // The setting is changed before the boot because the cover must already be visible when the
    // boot returns.
    o.editConfig = [](nlohmann::json& c) { c["visualSettings"]["showLoadingUI"] = true; };
    Boot(o);
    auto* cover = Get<Engine::UIView>("UI/Loading");
    EXPECT_TRUE(cover->IsVisible());
    h->runtime->Project().Hub()->Fire(Zelbo::LevelStartSignal{});
    h->Frames(40);
    EXPECT_TRUE(cover->IsHidden());
}

TEST_F(Widgets, FontSwapReachesActiveTextsOnly) {
    Boot();
    // Switched off before the swap, so the text below it is inactive when SetFont walks the texts
    // and keeps its own font.
    Find("UI/Tutorial")->SetActive(false);
    Get<Tovik::GlobalUI>("UI")->SetFont("Fonts/Other");
    EXPECT_EQ(Get<Engine::UIText>("UI/HUD/Score")->font, "Fonts/Other");
    EXPECT_EQ(Get<Engine::UIText>("UI/Tutorial/Text")->font, "");
}

TEST_F(Widgets, RestartButtonReloadsTheLevel) {
    Boot();
    Engine::UIImage* image = NewImage("Restart", {60, 60});
    Engine::SceneObject* o = image->Object();
    o->AddComponent<Engine::UIButton>();
    o->AddComponent<Tovik::RestartButton>();
    // Signals fired during the boot are left out of the count by starting at the current size.
    const size_t loads = fired.size();
    o->GetComponent<Engine::UIButton>()->Click();
    h->Frames(4);
    int levelLoads = 0;
    // Exactly one load signal must follow the click; a second would mean the level was loaded
    // twice.
    for (size_t i = loads; i < fired.size(); ++i) levelLoads += fired[i].signal == "LevelLoadSignal";
    EXPECT_EQ(levelLoads, 1);
    ASSERT_NE(SceneNamed("1"), nullptr);
}

}  // namespace
