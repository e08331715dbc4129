#include "combat/EnemiesLeftFraming.h"

#include "combat/Enemy.h"
#include "combat/Killable.h"
#include "engine/core/SceneObject.h"
#include "engine/core/StructureVersion.h"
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
    if (root != foundUnder_ || foundAt_ != Engine::StructureVersion::Current()) {
        found_ = root->GetComponentsInChildren<Enemy>(true);
        foundUnder_ = root;
        foundAt_ = Engine::StructureVersion::Current();
    }
    // Active ones only, as a lookup of active children would find them (all of them outside a scene).
    for (const Enemy* e : found_)
        if (e->Object()->ActiveInHierarchy() || !root->GetScene())
            if (const Killable* k = e->Object()->GetComponent<Killable>(); k && !k->IsDead())
                group->members.emplace_back(e->Object());
}

ZELBO_COMPONENT(EnemiesLeftFraming, "EnemiesLeftFraming");

}  // namespace Zelbo
