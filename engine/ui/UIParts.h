#pragma once
// The components of one object that the UI's layout pass reads: its view, its opacity groups and its
// graphics, in component order, destroyed ones left out.
#include <vector>

namespace Engine {

class SceneObject;
class UIGraphic;
class UIOpacityGroup;
class UIView;

struct UIParts {
    UIView* view = nullptr;
    std::vector<UIOpacityGroup*> groups;
    std::vector<UIGraphic*> graphics;

    /// Fills the parts from the components `o` has now.
    void Find(const SceneObject& o);
};

}  // namespace Engine
