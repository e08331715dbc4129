// World placement under parents whose transforms change between placements (the inverse of a parent's
// world matrix is kept between calls).
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/SceneObject.h"

namespace {

using Engine::Quat;
using Engine::SceneObject;
using Engine::Vec3;

// Each case builds a fresh Root > Parent > Child chain, places the child once, changes something
// above it, then places it again and checks where it ended up.
TEST(SceneObjectTransform, PlacingInTheWorldFollowsEveryChangeAboveSincePlacingBefore) {
    struct Case {
        const char* change;
        std::function<void(SceneObject& root, SceneObject& parent)> apply;
    };
    const Case cases[] = {
        {"nothing", [](SceneObject&, SceneObject&) {}},
        {"parent moved",
         [](SceneObject&, SceneObject& p) {
             p.SetLocalPosition({4, -1, 2});
         }},
        {"parent turned",
         [](SceneObject&, SceneObject& p) {
             p.SetLocalEulerAngles({0, 90, 30});
         }},
        {"parent scaled",
         [](SceneObject&, SceneObject& p) {
             p.SetLocalScale({2, 0.5f, 1});
         }},
        {"root moved",
         [](SceneObject& r, SceneObject&) {
             // The change is two levels above the child: the parent's own local values stay as
             // they were, yet its world matrix differs.
             r.SetPosition({-3, 5, 0});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        auto root = std::make_unique<SceneObject>("Root");
        SceneObject* parent = root->AddChild(std::make_unique<SceneObject>("Parent"));
        SceneObject* child = parent->AddChild(std::make_unique<SceneObject>("Child"));
        root->SetLocalPosition({1, 2, 3});
        parent->SetLocalPosition({0, 1, 0});
        // This placement uses the parent's inverse before the change, so a stale one would be
        // there to be reused by the placement after it.
        child->SetPosition({5, 5, 5});
        c.apply(*root, *parent);
        // With nothing changed the parent stands at (1, 3, 3), so the child's local position
        // becomes (6, -5, -2); with the parent moved it stands at (5, 1, 5), giving (2, -3, -4).
        child->SetPosition({7, -2, 1});
        const Vec3 at = child->Position();
        EXPECT_NEAR(at.x, 7, 1e-4f);
        EXPECT_NEAR(at.y, -2, 1e-4f);
        EXPECT_NEAR(at.z, 1, 1e-4f);
        EXPECT_NEAR(glm::length(parent->InverseTransformPoint(at) - child->LocalPosition()), 0, 1e-5f);
    }
}

}  // namespace
