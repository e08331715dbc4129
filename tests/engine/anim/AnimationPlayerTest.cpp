#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/AnimationPlayer.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "support/Fixtures.h"

using namespace Engine;

namespace {
/// A hips-and-spine skeleton under a root that carries the player.
struct Rig {
    std::unique_ptr<SceneObject> root = std::make_unique<SceneObject>("Stickman");
    SceneObject* hips = nullptr;
    SceneObject* spine = nullptr;
    AnimationPlayer* player = nullptr;
    Rig() {
        auto h = std::make_unique<SceneObject>("Hips");
        h->SetLocalPosition(Vec3(0, 1, 0));
        hips = root->AddChild(std::move(h));
        spine = hips->AddChild(std::make_unique<SceneObject>("Spine"));
        player = root->AddComponent<AnimationPlayer>();
    }
    void Run(float seconds, int steps) {
        for (int i = 0; i < steps; ++i) player->Advance(seconds / static_cast<float>(steps));
    }
};

/// Turns the spine about z from `from` to `to` degrees over `length`, and lifts the hips by `lift`.
std::shared_ptr<AnimationClip> Clip(float from, float to, float length, bool loop, float lift = 0) {
    auto c = std::make_shared<AnimationClip>();
    c->length = length;
    c->loop = loop;
    c->tracks.push_back(BoneTrack{
        "Hips/Spine", {{0, EulerDegrees(Vec3(0, 0, from))}, {length, EulerDegrees(Vec3(0, 0, to))}}, {}});
    c->tracks.push_back(BoneTrack{"Hips", {}, {{0, Vec3(0, lift, 0)}}});
    return c;
}

float SpineZ(const Rig& r) {
    float z = ToEulerDegrees(r.spine->LocalRotation()).z;
    return z > 180 ? z - 360 : z;
}
}  // namespace

TEST(AnimationPlayer, CrossFadeMovesTheWeightsOverTheFadeTime) {
    Rig r;
    auto a = Clip(0, 0, 1, true);
    auto b = Clip(60, 60, 1, true, 0.5f);
    r.player->Play(a);
    r.Run(0.1f, 1);
    EXPECT_EQ(r.player->Weight(a.get()), 1.0f);
    r.player->CrossFade(b);  // the default fade: 0.3 s
    EXPECT_FALSE(r.player->IsPlaying(a.get()));
    EXPECT_TRUE(r.player->IsPlaying(b.get()));
    EXPECT_EQ(r.player->Current(), b.get());
    r.Run(0.15f, 3);
    EXPECT_NEAR(r.player->Weight(a.get()), 0.5f, 1e-4);
    EXPECT_NEAR(r.player->Weight(b.get()), 0.5f, 1e-4);
    EXPECT_NEAR(SpineZ(r), 30, 0.5f);  // half-way between the two poses
    EXPECT_NEAR(r.hips->LocalPosition().y, 1.25f, 1e-4);
    r.Run(0.15f, 3);
    EXPECT_EQ(r.player->Weight(a.get()), 0.0f);
    EXPECT_EQ(r.player->Weight(b.get()), 1.0f);
    EXPECT_NEAR(SpineZ(r), 60, 1e-3);
    EXPECT_NEAR(r.hips->LocalPosition().y, 1.5f, 1e-5);  // offset from the rest position
}

TEST(AnimationPlayer, ASingleClipNotifiesItsEndOnceAndHoldsItsLastPose) {
    Rig r;
    auto landing = Clip(0, 40, 0.5f, false);
    auto idle = Clip(0, 0, 1, true);
    int ends = 0;
    std::vector<const AnimationClip*> heard;
    r.player->AddEndListener([&](const AnimationClip& c) { heard.push_back(&c); });
    r.player->CrossFade(landing, 0.3f, 2, [&] {
        ++ends;
        r.player->CrossFade(idle);
    });
    r.Run(0.24f, 12);
    EXPECT_EQ(ends, 0);
    EXPECT_TRUE(r.player->IsPlaying(landing.get()));
    r.Run(0.02f, 1);  // at speed 2 the clip ends after 0.25 s
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(r.player->IsPlaying(landing.get()));
    EXPECT_TRUE(r.player->IsPlaying(idle.get()));
    r.Run(1, 10);
    EXPECT_EQ(ends, 1);
    ASSERT_GE(heard.size(), 1u);
    EXPECT_EQ(heard.front(), landing.get());

    // Without a follow-up the clip stays on its last frame.
    Rig s;
    s.player->Play(landing);
    s.Run(2, 20);
    EXPECT_FALSE(s.player->IsPlaying());
    EXPECT_NEAR(SpineZ(s), 40, 1e-3);
}

TEST(AnimationPlayer, LoopingClipsWrapAndKeepPlaying) {
    Rig r;
    auto swing = Clip(0, 80, 1, true);
    int loops = 0;
    r.player->AddEndListener([&](const AnimationClip&) { ++loops; });
    r.player->Play(swing);
    r.Run(2.25f, 9);
    EXPECT_EQ(loops, 2);
    EXPECT_TRUE(r.player->IsPlaying(swing.get()));
    EXPECT_NEAR(r.player->ClipTime(swing.get()), 0.25f, 1e-4);
    EXPECT_NEAR(SpineZ(r), 20, 1e-2);
    r.player->SetSpeed(0.5f);
    r.Run(0.5f, 2);
    EXPECT_NEAR(r.player->ClipTime(swing.get()), 0.5f, 1e-4);
}

TEST(AnimationPlayer, ACrowdSharingAClipPosesEachStickmanAsIfItPlayedAlone) {
    // Two stickmen in step and one half a clip behind share a clip; a fourth plays its own copy of it,
    // behind by as much. The shared samples must leave every pose as the lone player's.
    auto shared = Clip(-30, 70, 1, true, 0.4f);
    auto own = std::make_shared<AnimationClip>(*shared);
    Rig a, b, late, alone;
    a.player->Play(shared);
    b.player->Play(shared);
    for (int frame = 0; frame < 90; ++frame) {
        if (frame == 30) {
            late.player->Play(shared);
            alone.player->Play(own);
        }
        for (Rig* r : {&a, &late, &b, &alone}) r->player->Advance(1 / 60.0f);
        EXPECT_EQ(a.spine->LocalRotation(), b.spine->LocalRotation());
        EXPECT_EQ(late.spine->LocalRotation(), alone.spine->LocalRotation());
        EXPECT_EQ(late.hips->LocalPosition(), alone.hips->LocalPosition());
    }
    EXPECT_NE(a.spine->LocalRotation(), late.spine->LocalRotation());
}

TEST(AnimationPlayer, StickmenInStepWithOtherRestOrBasePosesPoseAsIfTheyPlayedAlone) {
    // In step with a crowd on one clip, a stickman whose spine rests turned, one whose pose was frozen by
    // a Stop (another base to blend from) and one fading in (another weight) must each be posed as the
    // same stickman playing its own copy of the clip: what the crowd remembers of a pose must not leak.
    auto shared = Clip(-30, 70, 1, true, 0.4f);
    auto own = std::make_shared<AnimationClip>(*shared);
    const auto prepare = [](Rig& r, int variant, const std::shared_ptr<AnimationClip>& clip) {
        if (variant == 0) r.spine->SetLocalRotation(EulerDegrees(Vec3(0, 0, 40)));
        if (variant == 1) {
            r.player->Play(Clip(-160, -160, 1, true));  // far round: the crowd's rotations flip sign
            r.player->Advance(0.1f);
            r.player->Stop();
        }
        if (variant == 2)
            r.player->CrossFade(clip, 0.5f);
        else
            r.player->Play(clip);
    };
    for (int variant = 0; variant < 3; ++variant) {
        Rig crowd, odd, alone;
        crowd.player->Play(shared);
        prepare(odd, variant, shared);
        prepare(alone, variant, own);
        bool differs = false;
        for (int frame = 0; frame < 40; ++frame) {
            for (Rig* r : {&crowd, &odd, &alone}) r->player->Advance(1 / 60.0f);
            EXPECT_EQ(odd.spine->LocalRotation(), alone.spine->LocalRotation()) << "variant " << variant;
            EXPECT_EQ(odd.hips->LocalPosition(), alone.hips->LocalPosition()) << "variant " << variant;
            differs = differs || odd.spine->LocalRotation() != crowd.spine->LocalRotation();
        }
        EXPECT_TRUE(differs) << "variant " << variant;
    }
}

TEST(AnimationPlayer, StopFreezesThePoseThatTheNextFadeStartsFrom) {
    Rig r;
    r.player->Play(Clip(50, 50, 1, true));
    r.Run(0.1f, 1);
    r.player->Stop();
    EXPECT_FALSE(r.player->IsPlaying());
    r.Run(0.1f, 1);
    EXPECT_NEAR(SpineZ(r), 50, 1e-3);
    r.player->CrossFade(Clip(-10, -10, 1, true), 0.2f);
    r.Run(0.1f, 1);
    EXPECT_NEAR(SpineZ(r), 20, 0.5f);  // half-way from the frozen pose, not from the rest pose
}

TEST(AnimationPlayer, BadClipsAndMissingBonesAreReportedByName) {
    Rig r;
    LogCapture log;
    auto bad = Clip(0, 10, 1, false);
    bad->tracks[0].rotations[1].time = 0;  // two keys at the same time
    r.player->Play(bad);
    EXPECT_FALSE(r.player->IsPlaying());
    EXPECT_TRUE(log.Contains("track 0 ('Hips/Spine'): rotation key 1: times must increase", LogLevel::Error));
    auto lost = Clip(0, 10, 1, true);
    lost->tracks[0].bone = "Hips/Tail";
    r.player->Play(lost);
    r.Run(0.5f, 1);
    EXPECT_TRUE(log.Contains("animates 'Hips/Tail', which is not below the object", LogLevel::Warning));
    EXPECT_TRUE(r.player->IsPlaying());
}

TEST(AnimationPlayer, PosesItsBonesInTheRuntimeAfterTheFrameUpdates) {
    Fixture::Harness h;
    ASSERT_TRUE(h.runtime->Start("Probe"));
    h.Frames(1);
    auto rig = std::make_unique<SceneObject>("Stickman");
    SceneObject* spine = rig->AddChild(std::make_unique<SceneObject>("Hips"))
                             ->AddChild(std::make_unique<SceneObject>("Spine"));
    SceneObject* root = h.runtime->Scenes().GetActiveScene()->AddRoot(std::move(rig));
    auto* player = root->AddComponent<AnimationPlayer>();
    player->clip = Clip(0, 90, 1, false);
    h.Frames(30);
    EXPECT_NEAR(ToEulerDegrees(spine->LocalRotation()).z, 45, 0.5f);
    EXPECT_TRUE(player->IsPlaying());
    h.Frames(40);
    EXPECT_FALSE(player->IsPlaying());
}
