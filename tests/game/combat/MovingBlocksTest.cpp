// Moving blocks of the shipped levels (a kinematic body moved by a looping clip): each one moves, and an
// enemy placed on top of one rides along on it instead of sliding off. Found by content, not by number.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "support/LevelRun.h"

namespace {

using nlohmann::json;

struct Rider {
    std::string scene, block, enemy;
    float halfWidth = 0, halfHeight = 0;  // of the block
};

bool IsMovingBlock(const json& o) {
    bool kinematic = false, animated = false;
    for (const json& c : o.value("components", json::array())) {
        kinematic |= c.value("type", "") == "Rigidbody" && c.value("isKinematic", false);
        animated |= c.value("type", "") == "AnimationPlayer";
    }
    return kinematic && animated;
}

/// Every enemy that starts standing on a moving block, in every numbered level.
std::vector<Rider> Riders() {
    std::vector<Rider> out;
    for (const std::string& scene : LevelRun::NumberedLevels(ZELBO_SOURCE_ASSETS)) {
        std::ifstream in(std::string(ZELBO_SOURCE_ASSETS) + "/Scenes/" + scene + ".json");
        const json level = json::parse(in);
        for (const json& b : level["objects"]) {
            if (!IsMovingBlock(b)) continue;
            const float bx = b["position"][0],
                        top = b["position"][1].get<float>() + b["scale"][1].get<float>() / 2;
            const float halfWidth = b["scale"][0].get<float>() / 2;
            for (const json& group : level["objects"])
                if (group.value("name", "") == "Enemies")
                    for (const json& e : group["children"])
                        if (std::abs(e["position"][0].get<float>() - bx) < halfWidth &&
                            std::abs(e["position"][1].get<float>() - top) < 0.05f)
                            out.push_back({scene, b["name"], "Enemies/" + e["name"].get<std::string>(),
                                           halfWidth, b["scale"][1].get<float>() / 2});
        }
    }
    return out;
}

}  // namespace

TEST(MovingBlocks, EnemiesOnMovingBlocksRideAlongOnTop) {
    const std::vector<Rider> riders = Riders();
    ASSERT_FALSE(riders.empty()) << "no enemy stands on a moving block in any level";
    for (const Rider& rider : riders) {
        SCOPED_TRACE("level " + rider.scene + ", " + rider.enemy + " on " + rider.block);
        // Seven seconds with no input: the start screen, while the blocks already move.
        const json r = LevelRun::PlayEvents(rider.scene, json::array(),
                                            {.frames = 420, .traces = {rider.block, rider.enemy}});
        ASSERT_FALSE(r.empty());
        const json &block = r["traces"][rider.block], &enemy = r["traces"][rider.enemy];
        ASSERT_EQ(block.size(), enemy.size());
        float moved = 0;
        for (size_t i = 0; i < block.size(); ++i) {
            const float bx = block[i]["world"][0], by = block[i]["world"][1];
            const float ex = enemy[i]["world"][0], ey = enemy[i]["world"][1];
            moved = std::max({moved, std::abs(bx - block[0]["world"][0].get<float>()),
                              std::abs(by - block[0]["world"][1].get<float>())});
            ASSERT_LE(std::abs(ex - bx), rider.halfWidth) << "slid off at frame " << i;
            // Where a rising block slows down, the rider hops a little above it.
            const float above = ey - (by + rider.halfHeight);
            ASSERT_GT(above, -0.15f) << "sank into the block at frame " << i;
            ASSERT_LT(above, 0.6f) << "left the top at frame " << i;
        }
        EXPECT_GT(moved, 1.0f) << "the block hardly moves";
    }
}
