/*
 * Runs a shove block: Move sends it from home along the swipe and then back, and trigger contacts
 * on the outward leg throw tagged stickmen off with a set velocity. _pushing covers the outward
 * leg only, while _moving, reported by Busy, lasts until the block is home again.
 */
#include "combat/elimination/Pusher.h"

#include <algorithm>

#include "combat/avatars/AvatarTag.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tweens.h"

namespace Tovik_Elimination {

using Engine::Vec3;

void Pusher::Describe(Engine::TypeBuilder<Pusher>& t) {
    t.Field("reach", &Pusher::reach);
    t.Field("outTime", &Pusher::outTime);
    t.Field("backTime", &Pusher::backTime);
    t.Field("shoveSpeed", &Pusher::shoveSpeed);
    t.Field("lift", &Pusher::lift);
}

void Pusher::Awake() {
    _home = Object()->LocalPosition();
}

void Pusher::Move(Engine::SwipeKind direction) {
    _direction = Engine::SwipeVector(direction);
    _moving = _pushing = true;
    // A stickman is shoved at most once per move, so the list starts empty each time.
    _shoved.clear();
    const Vec3 out = _home + Vec3(_direction.x, _direction.y, 0) * reach;
    Engine::Tweens::LocalMoveTo(Object(), out, outTime).OnComplete([this] {
        _pushing = false;
        Engine::Tweens::LocalMoveTo(Object(), _home, backTime)
            .SetEase(Engine::Ease::InOutQuad)
            .OnComplete([this] { _moving = false; });
    });
}

// With the defaults, direction (0, 1) gives a velocity of (0, 12, 0) and (0, -1) gives (0, 3, 0).
void Pusher::OnTriggerEnter(const Engine::Contact& other) {
    Engine::SceneObject* o = other.otherObject;
    if (!_pushing || !o || !o->GetComponent<AvatarTag>()) return;
    if (std::find(_shoved.begin(), _shoved.end(), o) != _shoved.end()) return;
    auto* body = o->GetComponent<Engine::Rigidbody>();
    if (!body) return;
    _shoved.emplace_back(o);
    // Away along the move, and up off the ledge even when the move goes down into it.
    body->SetVelocity(Vec3(_direction.x * shoveSpeed, std::max(_direction.y, 0.0f) * shoveSpeed + lift, 0));
}

ZELBO_COMPONENT(Pusher, "Tovik_Elimination.Pusher");

}  // namespace Tovik_Elimination
