// The expandables on a live scene: the blade line's placement, centring, growth and cuts, the stack's
// one-piece steps and the storage rack's index.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Rigidbody.h"
#include "game/LevelSignals.h"
#include "game/StorageManager.h"
#include "mechanics/expandable/ExpandableBladeBehaviour.h"
#include "mechanics/expandable/ExpandableDiscreteLine.h"
#include "mechanics/expandable/ExpandableEntityBase.h"
#include "mechanics/expandable/ExpandableStack.h"
#include "mechanics/expandable/ExpandableStorage.h"
#include "mechanics/expandable/StorageUnit.h"
#include "tests/game/combat/CombatHarness.h"

namespace {

using Engine::SceneObject;
using Engine::Vec3;
using Tovik_Expandable::ExpandableEntityBase;

// A piece starts with gravity off and constraints set, so the cut test can recognise a released
// piece by both having changed. The ExpandableEntityBase component is required: without it the
// line adds nothing.
Engine::TemplateRef Piece() {
    return {"Fixture/Piece", std::make_shared<const nlohmann::json>(nlohmann::json::parse(R"({"object": {
        "name": "Piece", "components": [
          {"type": "Rigidbody", "useGravity": false, "constraints": 126},
          {"type": "BoxCollider", "size": [0.4, 0.4, 0.4]},
          {"type": "Tovik_Expandable.ExpandableEntityBase"}]}})"))};
}

// A level with a blade root under a parent at the origin.
struct LineLevel : CombatTest::Level {
    SceneObject* root = nullptr;
    // As a member of the derived struct, the line is destroyed before the Level base that holds
    // the runtime, so it does not outlive the scene its pieces live in.
    Tovik_Expandable::ExpandableDiscreteLine line;
    LineLevel() : CombatTest::Level("1") {
        Engine::Scene* scene = runtime->Scenes().GetActiveScene();
        SceneObject* parent = scene->CreateObject("Pivot");
        // The height gives pieces released by a cut room to fall, while x stays 0, so the root's
        // local x is also its world x.
        parent->SetPosition(Vec3(0, 20, 0));
        root = scene->CreateObject("Blade", parent);
        // The template has to be in place before Init, which already creates the starting pieces
        // from it. Init is left to each test because the sizes differ.
        line.entityTemplate = Piece();
    }
    // Positions are local to the root, so the centring movement of the root does not show in them;
    // they change only when the line places or re-spaces its pieces.
    std::vector<float> Xs() const {
        std::vector<float> xs;
        for (const auto& e : line.Entities()) xs.push_back(e->Object()->LocalPosition().x);
        return xs;
    }
};

// A failed size check leaves only this helper, which keeps the loop inside both vectors; the
// calling test carries on with its next line.
void ExpectXs(const std::vector<float>& actual, const std::vector<float>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < actual.size(); ++i) EXPECT_NEAR(actual[i], expected[i], 1e-5) << "piece " << i;
}

}  // namespace

TEST(ExpandableDiscreteLine, FivePiecesSitHalfAUnitApartAndTheRootCentresThemOverHalfASecond) {
    LineLevel level;
    level.line.Init(level.root, 1, 5);
    ExpectXs(level.Xs(), {0, 0.5f, 1.0f, 1.5f, 2.0f});
    EXPECT_EQ(level.line.CurrentSize, 5);
    const Engine::Quat turned = level.line.Entities()[0]->Object()->LocalRotation();
    // The absolute dot product is 1 for equal rotations even if the two quaternions have opposite
    // signs.
    EXPECT_NEAR(std::fabs(glm::dot(turned, Engine::EulerDegrees(Vec3(-90, 0, 0)))), 1, 1e-5) << "-90 about x";
    EXPECT_EQ(level.line.Entities()[0]->Object()->Parent(), level.root);
    // 15 frames are 0.25 s, half of the movement. The target is minus half the last piece's x,
    // -2.0 / 2 = -1.0, so the root must be under way but not there yet.
    level.Frames(15);
    const float midway = level.root->LocalPosition().x;
    EXPECT_LT(midway, -0.3f);
    EXPECT_GT(midway, -1.0f);
    level.Frames(17);
    EXPECT_NEAR(level.root->LocalPosition().x, -1.0f, 1e-5);
}

TEST(ExpandableDiscreteLine, GrowingAddsPiecesAtTheEndAndReducingTakesThemFromIt) {
    LineLevel level;
    level.line.Init(level.root, 1, 5);
    // No frame has run since Init, so the centring for five pieces has not moved yet. The new
    // target for seven pieces, -3.0 / 2 = -1.5, must win over the old -1.0.
    level.line.Grow(2);
    ExpectXs(level.Xs(), {0, 0.5f, 1.0f, 1.5f, 2.0f, 2.5f, 3.0f});
    EXPECT_EQ(level.line.CurrentSize, 7);
    level.Frames(32);
    EXPECT_NEAR(level.root->LocalPosition().x, -1.5f, 1e-5);

    // Taken before the reduction, because the piece leaves the line's list there.
    SceneObject* last = level.line.Entities().back()->Object();
    level.line.Reduce(3);
    ExpectXs(level.Xs(), {0, 0.5f, 1.0f, 1.5f});
    EXPECT_EQ(level.line.CurrentSize, 4);
    EXPECT_TRUE(last->IsDestroyed());
    // Asking for more than the 4 remaining pieces empties the line, and the count stops at 0
    // instead of going to -6.
    level.line.Reduce(10);
    EXPECT_EQ(level.line.TotalEntities(), 0);
    EXPECT_EQ(level.line.CurrentSize, 0);
    // An empty line reports one gap before the origin, so the next piece, half a unit further on,
    // lands at x = 0.
    EXPECT_NEAR(level.line.LastLocalX(), -0.5f, 1e-6);
    level.line.Reduce(1);  // an empty line stays empty
    EXPECT_EQ(level.line.CurrentSize, 0);
}

TEST(ExpandableDiscreteLine, TheUnitSizeScalesGrowthAndTruncates) {
    // The number of pieces is units times unit size, cut off towards zero: 3 x 2 = 6, 3 x 0.5 =
    // 1.5 gives 1, and 1 x 0.5 gives 0. A negative amount adds nothing and removes nothing.
    struct Case {
        float unitSize;
        int units;
        int pieces;
    } cases[] = {{2, 3, 6}, {0.5f, 3, 1}, {0.5f, 1, 0}, {1, -2, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unitSize);
        // A fresh level for each case keeps the pieces and the count of one case out of the next;
        // Init alone would not reset the count.
        LineLevel level;
        level.line.Init(level.root, c.unitSize, 0);
        level.line.Grow(c.units);
        EXPECT_EQ(level.line.TotalEntities(), c.pieces);
    }
}

TEST(ExpandableDiscreteLine, ACutReleasesThePiecesFromThePositionOnAndClosesTheGap) {
    LineLevel level;
    level.line.Init(level.root, 1, 5);
    level.Frames(32);
    std::vector<SceneObject*> released;
    // The pointers are collected before the cut, which drops these pieces from the line's list.
    for (size_t i = 2; i < 5; ++i) released.push_back(level.line.Entities()[i]->Object());
    const Vec3 worldBefore = released[0]->Position();

    // The position is inclusive: the pieces at 1.0, 1.5 and 2.0 go, and those at 0 and 0.5 stay.
    level.line.RemoveEntitiesFrom(1.0f);
    ExpectXs(level.Xs(), {0, 0.5f});
    EXPECT_EQ(level.line.CurrentSize, 5) << "a cut is not a reduce";
    for (SceneObject* o : released) {
        // Without a parent, a released piece is no longer carried along when the root moves to its
        // new centre.
        EXPECT_EQ(o->Parent(), nullptr);
        auto* body = o->GetComponent<Engine::Rigidbody>();
        EXPECT_TRUE(body->UseGravity());
        EXPECT_EQ(body->Constraints(), Engine::RigidbodyConstraints::None);
    }
    EXPECT_NEAR(released[0]->Position().x, worldBefore.x, 1e-5) << "released where it was";
    level.Frames(60);
    EXPECT_LT(released[0]->Position().y, worldBefore.y - 1) << "falling";
    // The root has settled for the two remaining pieces at -0.5 / 2 = -0.25.
    level.Frames(32);
    EXPECT_NEAR(level.root->LocalPosition().x, -0.25f, 1e-5);
    // 132 frames since the cut are 2.2 s, just past the 2 s a released piece lives, so the scene
    // holds only the two pieces still in the line.
    level.Frames(40);
    for (ExpandableEntityBase* e : level.FindAll<ExpandableEntityBase>())
        EXPECT_EQ(e->Object()->Parent(), level.root);
    EXPECT_EQ(level.FindAll<ExpandableEntityBase>().size(), 2u) << "the released pieces are gone after 2 s";
}

TEST(ExpandableDiscreteLine, ACutAtAPieceReleasesOnlyThatPieceAndOnesAtTheSamePlace) {
    LineLevel level;
    level.line.Init(level.root, 1, 4);
    // Takes out the piece at 0.5 and leaves the gap open, unlike the cut by position.
    level.line.RemoveEntity(level.line.Entities()[1].Get());
    ExpectXs(level.Xs(), {0, 1.0f, 1.5f});  // no re-alignment
    // No piece lies at 5 or beyond, so none is released, yet the call still closes the gap left by
    // the removal above.
    level.line.RemoveEntitiesFrom(5.0f);
    EXPECT_EQ(level.line.TotalEntities(), 3) << "nothing beyond the end";
    ExpectXs(level.Xs(), {0, 0.5f, 1.0f});
}

TEST(ExpandableDiscreteLine, AOneSidedBladeReSpacesItsPiecesButNeverMovesItsRoot) {
    LineLevel level;
    level.root->SetLocalPosition(Vec3(0.3f, 0, 0));
    // Set before Init, which would otherwise start moving the root towards the centre.
    level.line.SetOneSidedBlade(true);
    level.line.Init(level.root, 1, 5);
    level.line.Grow(1);
    // Six pieces reach from 0 to 2.5. The cut position is measured in the root's space: the piece
    // at local 1.0 stays, although the root's offset of 0.3 puts it at world x 1.3, beyond 1.2.
    level.line.RemoveEntitiesFrom(1.2f);
    ExpectXs(level.Xs(), {0, 0.5f, 1.0f});
    level.Frames(40);
    EXPECT_FLOAT_EQ(level.root->LocalPosition().x, 0.3f);
}

TEST(ExpandableDiscreteLine, InitialisingAgainStartsAfreshWithoutTouchingTheOldPieces) {
    LineLevel level;
    level.line.Init(level.root, 1, 3);
    // A copy of the list, since the second Init starts the line's own list afresh.
    const auto old = level.line.Entities();
    level.line.Init(level.root, 1, 2);
    ExpectXs(level.Xs(), {0, 0.5f});
    // The count runs on over both calls, 3 + 2 = 5, while the line itself holds only the 2 new
    // pieces.
    EXPECT_EQ(level.line.CurrentSize, 5) << "initialisation does not reset the count";
    EXPECT_FALSE(old[0]->Object()->IsDestroyed());
}

TEST(ExpandableDiscreteLine, ATemplateWithoutAPieceComponentIsReportedAndAddsNothing) {
    LineLevel level;
    level.line.entityTemplate = {
        "Fixture/Bare",
        std::make_shared<const nlohmann::json>(nlohmann::json::parse(R"({"object": {"name": "Bare"}})"))};
    level.line.Init(level.root, 1, 3);
    EXPECT_EQ(level.line.TotalEntities(), 0);
    // Pieces that could not be made are not counted either, so count and list agree.
    EXPECT_EQ(level.line.CurrentSize, 0);
}

TEST(ExpandableStack, EachGrowAndReduceMovesExactlyOnePieceWhateverTheUnits) {
    LineLevel level;
    Tovik_Expandable::ExpandableStack stack;
    stack.entityTemplate = Piece();
    std::vector<float> told;
    // Listeners get the new LastY, the height at which the next piece goes, after each grow or
    // reduce that changes the stack.
    stack.OnModifiedStack.Add([&](float y) { told.push_back(y); });
    // The unit size of 4 has no influence: the pieces below still sit one apart.
    stack.Init(level.root, 4, 0);
    stack.Grow(1);
    stack.Grow(5);
    // Even zero units add a piece; the call counts, not its argument.
    stack.Grow(0);
    ASSERT_EQ(stack.Entities().size(), 3u);
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(stack.Entities()[i]->Object()->LocalPosition(), Vec3(0, static_cast<float>(i), 0));
    EXPECT_FLOAT_EQ(stack.LastY(), 3);
    SceneObject* top = stack.Entities().back()->Object();
    // Only the top piece goes despite the 7, so LastY drops by one gap, from 3 to 2.
    stack.Reduce(7);
    EXPECT_FLOAT_EQ(stack.LastY(), 2);
    EXPECT_TRUE(top->IsDestroyed());
    EXPECT_EQ(told, (std::vector<float>{1, 2, 3, 2}));

    // Carried off: out of the stack, not destroyed, nobody told, the rest unmoved.
    SceneObject* bottom = stack.Entities().front()->Object();
    stack.RemoveEntity(stack.Entities().front().Get());
    EXPECT_FALSE(bottom->IsDestroyed());
    EXPECT_FLOAT_EQ(stack.LastY(), 1);
    EXPECT_EQ(stack.Entities().front()->Object()->LocalPosition(), Vec3(0, 1, 0));
    EXPECT_EQ(told.size(), 4u);
    stack.RemoveEntity(bottom->GetComponent<ExpandableEntityBase>());
    EXPECT_FLOAT_EQ(stack.LastY(), 1) << "a piece not in the stack changes nothing";

    // The first call removes the last piece and brings LastY to 0; the second finds nothing to
    // take and must not push it to -1.
    stack.Reduce(1);
    stack.Reduce(1);
    EXPECT_TRUE(stack.Entities().empty());
    EXPECT_FLOAT_EQ(stack.LastY(), 0) << "an empty stack stays where it is";
}

TEST(ExpandableStack, StartsWithItsStartSizeFromTheBottom) {
    LineLevel level;
    Tovik_Expandable::ExpandableStack stack;
    stack.entityTemplate = Piece();
    stack.yGap = 0.5f;
    stack.Init(level.root, 1, 4);
    EXPECT_EQ(stack.Entities().size(), 4u);
    // Four pieces at a gap of 0.5 put the next height at 4 x 0.5 = 2.
    EXPECT_FLOAT_EQ(stack.LastY(), 2);
    // A second Init starts again from the bottom: one piece and a height of 0.5, not a fifth piece
    // on top of the old four.
    stack.Init(level.root, 1, 1);
    EXPECT_EQ(stack.Entities().size(), 1u);
    EXPECT_FLOAT_EQ(stack.LastY(), 0.5f);
}

TEST(ExpandableStorage, ReducingEmptiesTheCurrentSlotAndStepsDownUntilTheRackIsEmpty) {
    LineLevel level;
    Engine::Scene* scene = level.runtime->Scenes().GetActiveScene();
    SceneObject* rack = scene->CreateObject("Rack");
    std::vector<SceneObject*> slots;
    for (int i = 0; i < 3; ++i) slots.push_back(scene->CreateObject("Slot", rack));
    auto* unit = rack->AddComponent<Tovik_Expandable::StorageUnit>();
    // The order of this list defines the slot indices.
    for (SceneObject* s : slots) unit->childTransforms.emplace_back(s);

    Tovik_Expandable::ExpandableStorage storage;
    storage.Init(rack, 1, 0);
    EXPECT_EQ(storage.CurrentTransform(), slots[0]);
    // Moves from index 0 to 2, the last of the three slots.
    storage.IncrementIndex(2);
    EXPECT_TRUE(storage.CanGrow());
    storage.Grow(1);
    EXPECT_EQ(unit->Index(), 2) << "growing a rack has no effect";
    // Each reduction switches off the slot at the current index and then steps down. After slot 0
    // the index is -1, which stands for an empty rack: there is no current slot and further
    // reductions do nothing.
    for (int expected : {1, 0, -1}) {
        storage.Reduce(1);
        EXPECT_EQ(unit->Index(), expected);
    }
    for (SceneObject* s : slots) EXPECT_FALSE(s->ActiveSelf());
    EXPECT_FALSE(storage.CanReduce());
    EXPECT_EQ(storage.CurrentTransform(), nullptr);
    storage.Reduce(1);
    EXPECT_EQ(unit->Index(), -1);

    // From -1 this leads to 3, one past the last slot. Reducing from there must neither touch a
    // slot nor step down.
    unit->IncrementIndex(4);
    EXPECT_FALSE(unit->HasSpace());
    EXPECT_EQ(unit->CurrentTransform(), nullptr);
    storage.Reduce(1);
    EXPECT_EQ(unit->Index(), 3) << "an index past the rack names no slot";
    unit->ActivateTransformAtIndex(1);
    EXPECT_TRUE(slots[1]->ActiveSelf());
}

TEST(ExpandableBladeBehaviour, StartsWithFivePiecesAndAddsTenPerPieceWhenTheLevelIsWon) {
    LineLevel level;
    auto line = std::make_shared<Tovik_Expandable::ExpandableDiscreteLine>();
    line->entityTemplate = Piece();
    // The line is assigned before the component is added, because adding it already builds the
    // five starting pieces: the count is checked without running a frame. Ownership moves to the
    // scene object, so only the returned pointer is used afterwards.
    auto blade = std::make_unique<Kestrow::ExpandableBladeBehaviour>();
    blade->expandableBlade = line;
    auto* b = static_cast<Kestrow::ExpandableBladeBehaviour*>(
        level.root->AddComponent(std::move(blade), &Engine::TypeOf<Kestrow::ExpandableBladeBehaviour>()));
    EXPECT_EQ(b->TotalEntities(), 5);
    b->Grow(2);
    auto* storage = level.runtime->Project().Resolve<Zelbo::StorageManager>();
    storage->SetCurrentScore(5);
    level.Hub().Fire(Zelbo::LevelCompleteSignal{});
    // The seven pieces, 5 + 2, earn ten points each on top of the 5 already scored: 5 + 70 = 75.
    EXPECT_EQ(storage->CurrentScore(), 75);
    // The pieces lie from 0 to 3.0; those at 2.0, 2.5 and 3.0 are released and four remain.
    b->RemoveBladesFrom(2.0f);
    EXPECT_EQ(b->TotalEntities(), 4);
}
