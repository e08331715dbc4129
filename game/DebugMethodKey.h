#pragma once
// A debug key for a component's described operations: when `key` goes down, calls `method` (a method
// the target's type describes, such as LevelManager's Sim_LevelComplete) on `target`. Lets desktop and
// scripted headless runs press the editor's simulation buttons.
#include <string>

#include "engine/core/SceneComponent.h"
#include "engine/input/Input.h"

namespace Zelbo {

class DebugMethodKey : public Engine::SceneComponent {
public:
    std::string key;
    Engine::Ref<Engine::SceneComponent> target;
    std::string method;

    static void Describe(Engine::TypeBuilder<DebugMethodKey>& t);
    void Awake() override;
    void Update() override;

private:
    Engine::Key key_ = Engine::Key::None;
};

}  // namespace Zelbo
