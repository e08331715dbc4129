#pragma once
// A button that plays its animation preset on its own image when clicked.
#include <memory>

#include "engine/core/SceneComponent.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIImage.h"
#include "game/ui/AnimationUIBase.h"

namespace Tovik {

class SimpleButton : public Engine::SceneComponent {
public:
    std::shared_ptr<AnimationUIBase> animationUI;
    float duration = 0.2f;
    /// Both default to the components on the same object.
    Engine::Ref<Engine::UIButton> button;
    Engine::Ref<Engine::UIImage> buttonImage;

    static void Describe(Engine::TypeBuilder<SimpleButton>& t);
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    virtual void OnClick();

private:
    Engine::CallbackList<>::Handle _click = 0;
};

}  // namespace Tovik
