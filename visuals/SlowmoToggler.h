#pragma once
// A hook for authored events: slow motion at a quarter of the speed, or normal speed.
#include "engine/core/SceneComponent.h"

class SlowmoToggler : public Engine::SceneComponent {
public:
    static void Describe(Engine::TypeBuilder<SlowmoToggler>& t);
    void Slowmo(bool slowmo);

private:
    void SlowmoOn() { Slowmo(true); }
    void SlowmoOff() { Slowmo(false); }
};
