#pragma once
// An image that plays its animation preset once, before its first frame (an appear animation).
#include <memory>

#include "engine/core/SceneComponent.h"
#include "engine/ui/UIImage.h"
#include "game/ui/AnimationUIBase.h"

namespace Tovik {

class SimpleImage : public Engine::SceneComponent {
public:
    Engine::Ref<Engine::UIImage> buttonImage;
    std::shared_ptr<AnimationUIBase> animationUI;
    float duration = 0.2f;

    static void Describe(Engine::TypeBuilder<SimpleImage>& t);
    void Start() override;
};

}  // namespace Tovik
