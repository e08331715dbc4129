/*
 * Start switches off an effect that cannot draw, EffectMaterial refreshes the parameters on each
 * call, and OnDisable drops the material.
 */
#include "visuals/ScreenEffect.h"

void ScreenEffect::Describe(Engine::TypeBuilder<ScreenEffect>& t) {
    t.Field("curShader", &ScreenEffect::curShader);
}

void ScreenEffect::Start() {
    if (!curShader || !curShader->IsSupported()) SetEnabled(false);
}

void ScreenEffect::OnDisable() {
    _screenMat.reset();
}

std::shared_ptr<const Engine::Material> ScreenEffect::EffectMaterial() {
    if (!curShader) return nullptr;
    // Made once and kept, so a different curShader is used only after OnDisable has dropped this
    // material.
    if (!_screenMat) _screenMat = std::make_shared<Engine::Material>(*curShader, "ScreenEffect");
    SetParameters(*_screenMat);
    return _screenMat;
}
