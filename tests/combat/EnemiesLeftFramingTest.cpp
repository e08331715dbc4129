// The camera group frames the hero and the enemies below the enemies object that can still be killed,
// following enemies added, moved away and losing their killable.
#include <gtest/gtest.h>

#include "combat/EnemiesLeftFraming.h"
#include "combat/Enemy.h"
#include "combat/Killable.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/CameraTargetGroup.h"
#include "support/Fixtures.h"

using namespace Engine;

namespace {

struct Framing {
    Fixture::Harness h;  // the world that destroys components at the end of a frame
    std::unique_ptr<SceneObject> targets = std::make_unique<SceneObject>("Camera Targets");
    std::unique_ptr<SceneObject> hero = std::make_unique<SceneObject>("Hero");
    std::unique_ptr<SceneObject> enemies = std::make_unique<SceneObject>("Enemies");
    std::unique_ptr<SceneObject> elsewhere = std::make_unique<SceneObject>("Elsewhere");
    CameraTargetGroup* group = targets->AddComponent<CameraTargetGroup>();
    Zelbo::EnemiesLeftFraming* framing = targets->AddComponent<Zelbo::EnemiesLeftFraming>();
    Framing() {
        framing->hero = hero.get();
        framing->enemies = enemies.get();
    }
    SceneObject* AddEnemy(const std::string& name) {
        SceneObject* e = enemies->AddChild(std::make_unique<SceneObject>(name));
        e->AddComponent<Zelbo::Enemy>();
        e->AddComponent<Zelbo::Killable>();
        e->AddChild(std::make_unique<SceneObject>("Hips"));  // a bone, walked past
        return e;
    }
    std::vector<SceneObject*> Framed() {
        framing->Update();
        std::vector<SceneObject*> out;
        for (const auto& m : group->members) out.push_back(m.Get());
        return out;
    }
};

}  // namespace

TEST(EnemiesLeftFraming, FollowsTheEnemiesBelowItsObjectAndTheirKillables) {
    Framing f;
    SceneObject* a = f.AddEnemy("A");
    SceneObject* b = f.AddEnemy("B");
    using List = std::vector<SceneObject*>;
    EXPECT_EQ(f.Framed(), (List{f.hero.get(), a, b}));
    EXPECT_EQ(f.Framed(), (List{f.hero.get(), a, b}));
    SceneObject* c = f.AddEnemy("C");
    EXPECT_EQ(f.Framed(), (List{f.hero.get(), a, b, c}));
    // B's killable goes (freed at the end of the frame): B is no longer one to frame.
    b->GetComponent<Zelbo::Killable>()->Destroy();
    EXPECT_EQ(f.Framed(), (List{f.hero.get(), a, c}));
    f.h.Frames(1);
    EXPECT_EQ(f.Framed(), (List{f.hero.get(), a, c}));
    b->AddComponent<Zelbo::Killable>();
    EXPECT_EQ(f.Framed(), (List{f.hero.get(), a, b, c}));
    // Moved out from under the enemies object, and an enemy elsewhere, are not framed.
    a->SetParent(f.elsewhere.get());
    f.elsewhere->AddChild(std::make_unique<SceneObject>("D"))->AddComponent<Zelbo::Enemy>();
    EXPECT_EQ(f.Framed(), (List{f.hero.get(), b, c}));
    // Another hero (or none) is framed and kept in view from the next update on.
    f.framing->hero = f.elsewhere.get();
    EXPECT_EQ(f.Framed(), (List{f.elsewhere.get(), b, c}));
    EXPECT_EQ(f.group->keepInView.Get(), f.elsewhere.get());
    f.framing->hero = nullptr;
    EXPECT_EQ(f.Framed(), (List{b, c}));
    EXPECT_EQ(f.group->keepInView.Get(), nullptr);
}
