#pragma once
// A block that a swipe sends out from its home along the swipe's direction and brings back: every
// stickman its trigger meets on the way out is shoved away (and up a little), off its ledge.
#include <vector>

#include "combat/elimination/ISwipeMover.h"
#include "engine/core/SceneComponent.h"

namespace Tovik_Elimination {

class Pusher : public Engine::SceneComponent, public ISwipeMover {
public:
    float reach = 3.5f;
    float outTime = 0.25f;
    float backTime = 0.45f;
    float shoveSpeed = 9;
    float lift = 3;

    static void Describe(Engine::TypeBuilder<Pusher>& t);
    void Awake() override;
    void OnTriggerEnter(const Engine::Contact& other) override;
    void Move(Engine::SwipeKind direction) override;
    bool Busy() const override { return _moving; }

private:
    Engine::Vec3 _home{0, 0, 0};
    Engine::Vec2 _direction{0, 0};
    bool _moving = false;
    bool _pushing = false;
    std::vector<Engine::Ref<Engine::SceneObject>> _shoved;
};

}  // namespace Tovik_Elimination
