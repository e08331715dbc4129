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
    const Engine::SceneObject* root = enemies.Get();
    if (!root) return;
    if (root != foundUnder_ || foundAt_ != root->SubtreeVersion()) {
        found_.clear();
        for (Enemy* e : root->GetComponentsInChildren<Enemy>(true))
            found_.push_back({e, e->Object()->GetComponent<Killable>()});
        foundUnder_ = root;
        foundAt_ = root->SubtreeVersion();
    }
    // Active ones only, as a lookup of active children would find them (all of them outside a scene).
    for (const Found& f : found_)
        if (f.enemy->Object()->ActiveInHierarchy() || !root->GetScene())
            if (f.killable && !f.killable->IsDead()) group->members.emplace_back(f.enemy->Object());
}

ZELBO_COMPONENT(EnemiesLeftFraming, "EnemiesLeftFraming");

}  // namespace Zelbo
