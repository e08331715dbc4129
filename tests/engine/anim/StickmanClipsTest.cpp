/*
 * Plays the shipped stickman clips on a skeleton built in code and judges the poses by where the
 * joints and limb ends land in the world. A clip is loaded by name from the current resource root,
 * played on the skeleton's player and advanced to a chosen time, after which positions are read
 * back through the bone hierarchy. The resource root is shared between the tests, so each sets the
 * one it needs before loading. The last test points it at a temporary folder with malformed clips
 * and checks the error text.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>

#include "engine/anim/AnimationPlayer.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/scene/Resources.h"
#include "support/TempDir.h"

using namespace Engine;

namespace {
/// The stickman skeleton the clips are made for: facing the camera (-z), arms hanging down, the left
/// side at +x, every bone unrotated at rest.
struct Stickman {
    std::unique_ptr<SceneObject> root = std::make_unique<SceneObject>("Stickman");
    AnimationPlayer* player = root->AddComponent<AnimationPlayer>();
    // The parent takes ownership of the new bone. The returned plain pointer lets calls nest, so
    // that a lower limb is added to the upper limb just made.
    SceneObject* Add(SceneObject* parent, const char* name, Vec3 at) {
        auto o = std::make_unique<SceneObject>(name);
        o->SetLocalPosition(at);
        return parent->AddChild(std::move(o));
    }
    // Offsets are relative to the parent bone. At rest a knee is at 1 - 0.45 = 0.55 and a hand at
    // 1 + 0.1 + 0.45 - 0.3 - 0.3 = 0.95.
    Stickman() {
        SceneObject* hips = Add(root.get(), "Hips", {0, 1, 0});
        SceneObject* spine = Add(hips, "Spine", {0, 0.1f, 0});
        Add(spine, "Head", {0, 0.5f, 0});
        Add(Add(spine, "UpperArm.L", {0.15f, 0.45f, 0}), "LowerArm.L", {0, -0.3f, 0});
        Add(Add(spine, "UpperArm.R", {-0.15f, 0.45f, 0}), "LowerArm.R", {0, -0.3f, 0});
        Add(Add(hips, "UpperLeg.L", {0.1f, 0, 0}), "LowerLeg.L", {0, -0.45f, 0});
        Add(Add(hips, "UpperLeg.R", {-0.1f, 0, 0}), "LowerLeg.R", {0, -0.45f, 0});
    }
    /// World position of the end of a bone of the given length along its local down axis.
    Vec3 Tip(const char* path, float length = 0.3f) {
        // The bone's own rotation and those of its ancestors all count, so this follows a bend
        // anywhere up the chain. The default length fits the arm bones; a lower leg needs 0.45.
        return root->Find(path)->TransformPoint(Vec3(0, -length, 0));
    }
    Vec3 At(const char* path) { return root->Find(path)->Position(); }
};

const char* const kClips[] = {"Idle",    "Idle2",   "JumpLoad",    "JumpStart", "DashLoad", "DashStart",
                              "Falling", "Landing", "KillLanding", "Win",       "Run"};
}  // namespace

TEST(StickmanClips, EveryClipLoadsAndDrivesOnlyStickmanBones) {
    Resources::SetRoot(ZELBO_SOURCE_ASSETS);
    for (const char* name : kClips) {
        SCOPED_TRACE(name);
        std::shared_ptr<AnimationClip> clip;
        ASSERT_NO_THROW(clip = AnimationClip::Load(std::string("Anim/") + name));
        EXPECT_GE(clip->tracks.size(), 4u);
        // A new skeleton for each clip keeps the pose of the previous one out of the result.
        Stickman s;
        // The capture starts before Play, so that warnings raised while the clip is started or
        // advanced are both counted.
        LogCapture log;
        s.player->Play(clip);
        // Thirty steps of a twentieth make one and a half clip lengths, which takes looping clips
        // past their wrap and the others past their end.
        for (int i = 0; i < 30; ++i) s.player->Advance(clip->length / 20);
        EXPECT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 0);
    }
    EXPECT_TRUE(Resources::Load<AnimationClip>("Anim/Idle")->loop);
    EXPECT_FALSE(Resources::Load<AnimationClip>("Anim/Landing")->loop);
}

TEST(StickmanClips, PosesReadRightFromTheCamera) {
    Resources::SetRoot(ZELBO_SOURCE_ASSETS);
    // Returns the whole skeleton, since the caller reads its bones after the clip has been
    // advanced from its start to the given time.
    auto pose = [](const char* name, float time) {
        auto s = std::make_unique<Stickman>();
        s->player->Play(AnimationClip::Load(std::string("Anim/") + name));
        s->player->Advance(time);
        return s;
    };
    // Plays nothing and so keeps the built pose, with the hips at height 1, as the measure for the
    // others.
    Stickman rest;
    // Win, top of the hop: both hands above the head, each on its own side, the body lifted.
    auto win = pose("Win", 0.5f);
    const float head = win->At("Hips/Spine/Head").y;
    EXPECT_GT(win->Tip("Hips/Spine/UpperArm.L/LowerArm.L").y, head);
    EXPECT_GT(win->Tip("Hips/Spine/UpperArm.R/LowerArm.R").y, head);
    EXPECT_GT(win->Tip("Hips/Spine/UpperArm.L/LowerArm.L").x, 0);
    EXPECT_LT(win->Tip("Hips/Spine/UpperArm.R/LowerArm.R").x, 0);
    EXPECT_GT(win->At("Hips").y, rest.At("Hips").y);
    // Landing impact and jump wind-up: hips down, knees forward (towards the camera), feet level.
    for (auto& crouch : {pose("Landing", 0.15f), pose("JumpLoad", 0.35f)}) {
        EXPECT_LT(crouch->At("Hips").y, rest.At("Hips").y - 0.2f);
        // The camera is on the -z side, so a negative z means forward.
        EXPECT_LT(crouch->At("Hips/UpperLeg.L/LowerLeg.L").z, -0.2f);
        EXPECT_NEAR(crouch->Tip("Hips/UpperLeg.L/LowerLeg.L", 0.45f).y,
                    crouch->Tip("Hips/UpperLeg.R/LowerLeg.R", 0.45f).y, 1e-3);
    }
    // Idle stands: hands below the hips' height plus a little, feet near the ground.
    auto idle = pose("Idle", 0.5f);
    EXPECT_LT(idle->Tip("Hips/Spine/UpperArm.L/LowerArm.L").y, idle->At("Hips").y + 0.1f);
    // Straight legs end at 1 - 0.45 - 0.45 = 0.1, and the tolerance leaves room for a slight bend.
    EXPECT_NEAR(idle->Tip("Hips/UpperLeg.L/LowerLeg.L", 0.45f).y, 0.1f, 0.05f);
    // Run: legs and arms swing in opposition.
    auto run = pose("Run", 0.0f);
    EXPECT_LT(run->At("Hips/UpperLeg.L/LowerLeg.L").z, 0);    // left knee forward
    // The lower arm hangs 0.3 below the upper one, so the tip of the upper arm is the elbow.
    EXPECT_GT(run->Tip("Hips/Spine/UpperArm.L", 0.3f).z, 0);  // left elbow back
    EXPECT_LT(run->Tip("Hips/Spine/UpperArm.R", 0.3f).z, 0);
}

TEST(StickmanClips, BadClipFilesNameTheFileAndTheKey) {
    TempDir dir;
    std::filesystem::create_directories(dir.path / "Anim");
    auto write = [&](const char* name, const char* text) {
        std::FILE* f = std::fopen((dir.path / "Anim" / name).c_str(), "w");
        std::fputs(text, f);
        std::fclose(f);
    };
    // The rotation key has three numbers where a time and three angles are needed, so reading the
    // field itself fails.
    write("Short.json",
          R"({"type": "AnimationClip", "tracks": [{"bone": "Hips", "rotations": [[0, 1, 2]]}]})");
    // Each key is well formed, but the second is at 0.8 s in a clip of 0.5 s. The message
    // therefore names the track and the key instead of a JSON field.
    write(
        "Late.json",
        R"({"type": "AnimationClip", "length": 0.5, "tracks": [{"bone": "Hips", "positions": [[0, 0, 0, 0], [0.8, 0, 1, 0]]}]})");
    Resources::SetRoot(dir.path);
    try {
        AnimationClip::Load("Anim/Short");
        // FAIL leaves the test at once, so the second file is tried only if the first was refused.
        FAIL() << "no error";
    } catch (const LoadError& e) {
        const std::string m = e.what();
        EXPECT_NE(m.find("Short.json"), std::string::npos) << m;
        EXPECT_NE(
            m.find(
                "field 'tracks': item 0: field 'rotations': item 0: expected a rotation key [time, x, y, z]"),
            std::string::npos)
            << m;
    }
    try {
        AnimationClip::Load("Anim/Late");
        FAIL() << "no error";
    } catch (const LoadError& e) {
        const std::string m = e.what();
        EXPECT_NE(
            m.find(
                "Late.json: record 'AnimationClip', track 0 ('Hips'): position key 1: time outside 0..0.5"),
            std::string::npos)
            << m;
    }
}
