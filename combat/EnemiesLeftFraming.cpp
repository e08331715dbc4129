#include "combat/EnemiesLeftFraming.h"

#include "combat/Enemy.h"
#include "combat/Killable.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/CameraTargetGroup.h"

namespace Zelbo {

void EnemiesLeftFraming::Describe(Engine::TypeBuilder<EnemiesLeftFraming>& t) {
    t.Field("hero", &EnemiesLeftFraming::hero);
    t.Field("enemies", &EnemiesLeftFraming::enemies);
}

void EnemiesLeftFraming::Update() {
    auto* group = Object()->GetComponent<Engine::CameraTargetGroup>();
    if (!group) return;
    group->members.clear();
    group->keepInView = hero;
    if (hero) group->members.push_back(hero);
    if (const Engine::SceneObject* root = enemies.Get())
        for (const Enemy* e : root->GetComponentsInChildren<Enemy>())
            if (const Killable* k = e->Object()->GetComponent<Killable>(); k && !k->IsDead())
                group->members.emplace_back(e->Object());
}

ZELBO_COMPONENT(EnemiesLeftFraming, "EnemiesLeftFraming");

}  // namespace Zelbo
