// The hero's echoes: copies of the echo object left at the hero's position, each gone after half a second.
#include <gtest/gtest.h>

#include "combat/PlayerEchoEffect.h"
#include "engine/core/World.h"
#include "support/Fixtures.h"

using namespace Engine;

namespace {

struct Echoes {
    Fixture::Harness h;
    Scene* scene = nullptr;
    SceneObject* hero = nullptr;
    SceneObject* original = nullptr;
    Echoes() {
        h.runtime->Start("Probe");
        h.Frames(1);
        scene = h.runtime->Scenes().GetActiveScene();
        hero = scene->CreateObject("Hero");
        hero->SetPosition(Vec3(3, 1, 0));
        original = scene->CreateObject("Echo", hero);
        original->SetActive(false);
        scene->CreateObject("Shape", original)->SetLocalPosition(Vec3(0, 0.5f, 0));
        auto* effect = hero->AddComponent<Zelbo::PlayerEchoEffect>();
        effect->startTimeBetweenSpawns = 0.1f;
        effect->echo = Ref<SceneObject>(original);
    }
    std::vector<SceneObject*> Copies() const {
        std::vector<SceneObject*> copies;
        for (const auto& r : scene->Roots())
            if (r->Name() == "Echo" && !r->IsDestroyed()) copies.push_back(r.get());
        return copies;
    }
};

}  // namespace

TEST(PlayerEchoEffect, CopiesTheEchoActiveAtTheHeroAndEachCopyGoesAfterHalfASecond) {
    Echoes e;
    e.h.Frames(1);
    ASSERT_EQ(e.Copies().size(), 1u);
    SceneObject* first = e.Copies()[0];
    const Ref<SceneObject> firstRef(first);
    EXPECT_TRUE(first->ActiveSelf());
    EXPECT_EQ(first->Position(), Vec3(3, 1, 0));
    ASSERT_NE(first->Find("Shape"), nullptr);
    EXPECT_EQ(first->Find("Shape")->LocalPosition(), Vec3(0, 0.5f, 0));
    e.hero->SetPosition(Vec3(-2, 0, 0));
    e.h.Frames(9);  // past the 0.1 s between copies
    ASSERT_EQ(e.Copies().size(), 2u);
    EXPECT_EQ(e.Copies()[1]->Position(), Vec3(-2, 0, 0));
    e.h.Frames(40);  // the first copy's half second is over
    EXPECT_EQ(firstRef.Get(), nullptr);
}

TEST(PlayerEchoEffect, ACopyAfterTheEchoChangedShapeCarriesTheChange) {
    Echoes e;
    e.h.Frames(1);
    ASSERT_EQ(e.Copies().size(), 1u);
    // Below the echo: a part added and one removed; later copies are made from the new shape.
    e.scene->CreateObject("Trail", e.original);
    e.original->Find("Shape")->Destroy();
    e.h.Frames(9);
    const auto copies = e.Copies();
    ASSERT_EQ(copies.size(), 2u);
    EXPECT_NE(copies[1]->Find("Trail"), nullptr);
    EXPECT_EQ(copies[1]->Find("Shape"), nullptr);
    EXPECT_NE(copies[0]->Find("Shape"), nullptr) << "a copy already made keeps its shape";
}
