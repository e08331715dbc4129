/*
 * Checks two ways of noticing that an object tree changed: a version number per object, compared
 * before and after a change, and a stamp taken for one object and asked later whether it still
 * holds. A change must move the versions of the object it touches and of the objects above it, and
 * leave siblings and other trees alone. The stamp is coarser, since a change on a sibling in the
 * same tree also ends it. Every test starts from the same two small trees in a running scene.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/StructureVersion.h"
#include "engine/ui/UIRect.h"
#include "support/Fixtures.h"

using Engine::SceneObject;

namespace {

// Two trees: A > Mid > {Leaf, Sibling}, and B alone.
struct Trees : Fixture::Harness {
    Engine::Scene* scene = nullptr;
    SceneObject *a = nullptr, *mid = nullptr, *leaf = nullptr, *sibling = nullptr, *b = nullptr;
    Trees() {
        EXPECT_TRUE(runtime->Start("Probe"));
        Frames(1);
        scene = runtime->Scenes().GetActiveScene();
        a = scene->CreateObject("A");
        mid = scene->CreateObject("Mid", a);
        leaf = scene->CreateObject("Leaf", mid);
        sibling = scene->CreateObject("Sibling", mid);
        b = scene->CreateObject("B");
    }
};

TEST(StructureVersion, AChangeMovesItsObjectAndWhatIsAboveNothingBesideOrInOtherTrees) {
    using Rect = Engine::UIRect;
    struct Case {
        const char* change;
        std::function<void(Trees&)> apply;
        bool a, mid, leaf, sibling, b;  // whose versions move
    };
    // Flags read A, Mid, Leaf, Sibling, B. Moving Leaf from Mid to B gives 1, 1, 1, 0, 1: the old
    // path up to A and the new parent both change, while Sibling does not.
    const Case cases[] = {
        {"component added", [](Trees& t) { t.leaf->AddComponent<Rect>(); }, 1, 1, 1, 0, 0},
        {"component destroyed", [](Trees& t) { t.mid->GetComponent<Rect>()->Destroy(); }, 1, 1, 0, 0, 0},
        {"child created", [](Trees& t) { t.scene->CreateObject("New", t.leaf); }, 1, 1, 1, 0, 0},
        {"re-parented to the other tree", [](Trees& t) { t.leaf->SetParent(t.b); }, 1, 1, 1, 0, 1},
        {"made a root", [](Trees& t) { t.leaf->SetParent(nullptr); }, 1, 1, 1, 0, 0},
        {"object destroyed", [](Trees& t) { t.leaf->Destroy(); }, 1, 1, 1, 0, 0},
        {"other tree changed", [](Trees& t) { t.scene->CreateObject("New", t.b); }, 0, 0, 0, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        Trees t;
        // The "component destroyed" case needs this component; it is added before the versions are
        // read, so adding it doesn't count as a move.
        t.mid->AddComponent<Rect>();
        SceneObject* const objects[] = {t.a, t.mid, t.leaf, t.sibling, t.b};
        uint64_t before[5];
        for (int i = 0; i < 5; ++i) before[i] = objects[i]->SubtreeVersion();
        const uint64_t global = Engine::StructureVersion::Current();
        c.apply(t);
        // The global count advances in each case, including the one that touches only B's tree.
        EXPECT_GT(Engine::StructureVersion::Current(), global);
        const bool moves[] = {c.a, c.mid, c.leaf, c.sibling, c.b};
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(objects[i]->SubtreeVersion() != before[i], moves[i]) << objects[i]->Name();
    }
}

TEST(StructureVersion, AnAncestryStampHoldsThroughChangesInOtherTreesAndFailsOnItsOwn) {
    Trees t;
    Engine::AncestryStamp stamp;
    stamp.Take(t.leaf);
    EXPECT_TRUE(stamp.Holds(t.leaf));
    t.scene->CreateObject("Elsewhere", t.b);
    EXPECT_TRUE(stamp.Holds(t.leaf));
    t.sibling->AddComponent<Engine::UIRect>();  // same tree: lookups along the path may differ now
    EXPECT_FALSE(stamp.Holds(t.leaf));
    // Taken afresh because the stamp has already failed; otherwise the last check would pass
    // without the re-parenting having any effect.
    stamp.Take(t.leaf);
    // The tree's root itself put under another object: the path is longer, its root another one.
    t.a->SetParent(t.b);
    EXPECT_FALSE(stamp.Holds(t.leaf));
}

}  // namespace
