/*
 * Rebuilds the list of wanted members each frame, hero first and then the living enemies, and
 * writes it to the camera target group only if it differs. The costly search for enemies is cached
 * by root and subtree version, while activity and death are checked every frame because they can
 * change without a new search.
 */
#include "combat/EnemiesLeftFraming.h"

#include <algorithm>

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
    // The life handle is compared along with the address, so an equal address alone does not count
    // as the same object.
    if (group->keepInView.RawUnchecked() != hero.RawUnchecked() || group->keepInView.Life() != hero.Life())
        group->keepInView = hero;
    wanted_.clear();
    if (Engine::SceneObject* h = hero.Get()) wanted_.push_back(h);
    if (const Engine::SceneObject* root = enemies.Get()) {
        if (root != foundUnder_ || foundAt_ != root->SubtreeVersion()) {
            found_.clear();
            // Inactive enemies are stored too, so one that is activated later is framed without
            // depending on a new search.
            for (Enemy* e : root->GetComponentsInChildren<Enemy>(true))
                found_.push_back({e, e->Object()->GetComponent<Killable>()});
            foundUnder_ = root;
            foundAt_ = root->SubtreeVersion();
        }
        // Active ones only, as a lookup of active children would find them (all of them outside a scene).
        for (const Found& f : found_)
            if (f.enemy->Object()->ActiveInHierarchy() || !root->GetScene())
                if (f.killable && !f.killable->IsDead()) wanted_.push_back(f.enemy->Object());
    }
    // The group's handles are rewritten only when the members changed: copying a handle shares a count.
    auto& members = group->members;
    // The sizes must be compared first: this form of std::equal reads as many entries from wanted_
    // as members holds. Order counts as well, so the same objects in another order are rewritten.
    const bool same = members.size() == wanted_.size() &&
                      std::equal(members.begin(), members.end(), wanted_.begin(),
                                 [](const Engine::Ref<Engine::SceneObject>& m, const Engine::SceneObject* o) {
                                     return m.RawUnchecked() == o && m.Life() == o->LifeHandle();
                                 });
    if (!same) members.assign(wanted_.begin(), wanted_.end());
}

ZELBO_COMPONENT(EnemiesLeftFraming, "EnemiesLeftFraming");

}  // namespace Zelbo
