// The drawing order of root canvases between frames: sort order first, then hierarchy order, after
// changes that keep the set of canvases as it was.
#include "engine/core/SceneObject.h"
#include "tests/engine/ui/UIFixture.h"

namespace {

using Engine::SceneObject;
using Engine::UICanvas;

class CanvasOrderTest : public UITest::UIFixture {
protected:
    std::vector<UICanvas*> Order() {
        const std::vector<UICanvas*>& all = UICanvas::DrawOrder();
        std::vector<UICanvas*> ours;
        for (UICanvas* c : all)
            if (c == a || c == b) ours.push_back(c);
        return ours;
    }
    UICanvas* a = nullptr;
    UICanvas* b = nullptr;
};

TEST_F(CanvasOrderTest, FollowsSortOrdersAndMovesInTheHierarchy) {
    a = MakeCanvas()->GetComponent<UICanvas>();
    b = MakeCanvas()->GetComponent<UICanvas>();
    SceneObject* later = scene->CreateObject("Later");
    Frames(1);
    EXPECT_EQ(Order(), (std::vector<UICanvas*>{a, b}));
    a->sortOrder = 1;
    EXPECT_EQ(Order(), (std::vector<UICanvas*>{b, a}));
    a->sortOrder = 0;
    EXPECT_EQ(Order(), (std::vector<UICanvas*>{a, b}));
    // Still a root canvas (none above it), now after b in the hierarchy.
    a->Object()->SetParent(later);
    Frames(1);
    EXPECT_EQ(Order(), (std::vector<UICanvas*>{b, a}));
    b->Object()->SetParent(later);
    EXPECT_EQ(Order(), (std::vector<UICanvas*>{a, b}));
}

}  // namespace
