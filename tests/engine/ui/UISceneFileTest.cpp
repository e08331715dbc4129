/*
 * Builds UI objects from JSON text through the scene loader and checks that the result behaves
 * like a UI assembled in code. One test loads a small HUD and follows it through hiding, a
 * progress bar, button clicks and drawing; the other checks that a bad value gives an error that
 * says where it is.
 */
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIText.h"
#include "engine/ui/UIView.h"
#include "tests/engine/ui/UIFixture.h"

using namespace Engine;

namespace {

class UISceneFileTest : public UITest::UIFixture {
protected:
    SceneObject* Build(const char* json) {
        // The JSON comes from the string. "UI.json" is the source name handed to the loader, and
        // the error test expects to find it in the message.
        return PlaceInScene(SceneLoader::BuildObject(nlohmann::json::parse(json), "UI.json"), *scene,
                            nullptr);
    }
};

TEST_F(UISceneFileTest, AHudBuiltFromAFileWorks) {
    // Bar names its own image by a path that starts at the root object, so renaming Canvas, Hud or
    // Bar here breaks the reference.
    SceneObject* root = Build(R"({"name": "Canvas", "components": [{"type": "UICanvas", "sortOrder": 2}],
      "children": [
        {"name": "Hud", "position": [270, 480, 0],
         "components": [{"type": "UIRect", "sizeDelta": [540, 960]},
                        {"type": "UIView", "startVisible": false,
                         "showAnimation": {"fade": false, "slide": "Top", "duration": 0.5, "ease": "OutBack"}}],
         "children": [
           {"name": "Bar", "position": [0, 400, 0],
            "components": [{"type": "UIRect", "sizeDelta": [300, 20]},
                           {"type": "UIImage", "sprite": "Sprites/Bar", "fillMethod": "Horizontal", "color": "#FF8000FF"},
                           {"type": "UIProgressBar", "fillImage": "Canvas/Hud/Bar", "duration": 0}]},
           {"name": "Score", "components": [{"type": "UIRect", "anchorMin": [0, 1], "anchorMax": [0, 1]},
                                            {"type": "UIText", "text": "0", "alignment": "TopLeft", "bold": true}]},
           {"name": "Retry", "position": [0, -300, 0],
            "components": [{"type": "UIRect"}, {"type": "UIImage"}, {"type": "UIButton"}]}
         ]}
      ]})");
    auto* view = root->Find("Hud")->GetComponent<UIView>();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->IsHidden());
    EXPECT_EQ(view->showAnimation.slide, UISlide::Top);
    EXPECT_EQ(view->showAnimation.ease, UIEase::OutBack);
    // The view starts hidden, which must suppress the images and text of its children as well.
    EXPECT_TRUE(UI().Rebuild().commands.empty());

    auto* bar = root->Find("Hud/Bar")->GetComponent<UIProgressBar>();
    ASSERT_TRUE(bar->fillImage);
    bar->SetValue(0.5f);
    // With a duration of 0 the bar reaches its value without a frame being run.
    EXPECT_FLOAT_EQ(bar->fillImage->fillAmount, 0.5f);
    // Hex 80 is 128, so green is 128 / 255 and not exactly one half.
    EXPECT_EQ(bar->fillImage->color, ColorRGBA(1, 128.0f / 255.0f, 0, 1));

    int clicks = 0;
    root->Find("Hud/Retry")->GetComponent<UIButton>()->onClick.Add([&] { ++clicks; });
    // Retry sits 300 below the centre of the Hud: 480 - 300 = 180.
    Tap({270, 180});
    EXPECT_EQ(clicks, 0);  // hidden
    view->ShowInstant();
    Tap({270, 180});
    EXPECT_EQ(clicks, 1);
    const UIRenderList& l = UI().Rebuild();
    ASSERT_EQ(l.texts.size(), 1u);
    EXPECT_TRUE(l.texts[0].bold);
}

TEST_F(UISceneFileTest, BadValuesNameTheFileObjectAndField) {
    try {
        Build(R"({"name": "Icon", "components": [{"type": "UIImage", "fillMethod": "Diagonal"}]})");
        // FAIL returns from the test instead of throwing, so a load that wrongly succeeds is not
        // swallowed by the catch below.
        FAIL() << "expected a load error";
    } catch (const std::exception& e) {
        const std::string what = e.what();
        EXPECT_NE(what.find("UI.json"), std::string::npos) << what;
        EXPECT_NE(what.find("Icon"), std::string::npos) << what;
        EXPECT_NE(what.find("fillMethod"), std::string::npos) << what;
    }
}

}  // namespace
