/*
 * Passes a strike on to enemies that enter the trigger, pushing them away from this object with
 * the force set beforehand through SetPlayerDashForce.
 */
#include "combat/DashTrigger.h"

#include <glm/geometric.hpp>

#include "combat/Enemy.h"
#include "combat/Killable.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"

namespace Zelbo {

using Engine::Vec3;

void DashTrigger::Describe(Engine::TypeBuilder<DashTrigger>& t) {
    t.Field("trigger", &DashTrigger::trigger);
}

void DashTrigger::SetTriggerEnabled(bool enabled) {
    _triggerEnabled = enabled;
    if (Engine::Collider* c = trigger.Get()) c->SetEnabled(enabled);
}

void DashTrigger::OnTriggerEnter(const Engine::Contact& other) {
    Engine::SceneObject* o = other.otherObject;
    if (!o || !o->CompareTag("Obstacle")) return;
    Killable* k = o->GetComponent<Killable>();
    // Both components are required, so a killable without Enemy, such as an ally, is left
    // standing.
    if (!k || !o->GetComponent<Enemy>()) return;
    const Vec3 away = o->Position() - Object()->Position();
    const float l = glm::length(away);
    // At identical positions the direction is zero: the enemy still dies but gets no push.
    k->AddDeathForce(l > 0 ? away / l : Vec3(0, 0, 0), _playerDashForce);
}

ZELBO_COMPONENT(DashTrigger, "DashTrigger");

}  // namespace Zelbo
