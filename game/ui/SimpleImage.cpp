/*
 * Plays the configured animation on `buttonImage` from Start; without a preset the image is left
 * as it is.
 */
#include "game/ui/SimpleImage.h"

namespace Tovik {

void SimpleImage::Describe(Engine::TypeBuilder<SimpleImage>& t) {
    t.Field("buttonImage", &SimpleImage::buttonImage);
    t.Field("animationUI", &SimpleImage::animationUI);
    t.Field("duration", &SimpleImage::duration);
}

void SimpleImage::Start() {
    if (animationUI) animationUI->Animate(buttonImage.Get(), duration, nullptr);
}

ZELBO_COMPONENT(SimpleImage, "Tovik.SimpleImage");

}  // namespace Tovik
