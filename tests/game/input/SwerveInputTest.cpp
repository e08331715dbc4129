// The swerve family on a small level: the per-frame reading, the band of the steering step, the
// rotation, the character input's answers, and the level's start and end.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/platform/FileIO.h"
#include "game/LevelSignals.h"
#include "game/input/CharacterSwerve.h"
#include "game/input/SwerveInput.h"
#include "game/input/SwerveInputMovement.h"
#include "game/input/SwerveInputRotate.h"
#include "support/Fixtures.h"

namespace {

using Engine::Vec2;

/// The game's assets with the swerve fixture scene added to the build list, made once per process.
std::string SwerveAssets() {
    static const std::string path = [] {
        static TempDir dir;
        const auto assets = dir.path / "assets";
        std::filesystem::copy(ZELBO_SOURCE_ASSETS, assets, std::filesystem::copy_options::recursive);
        std::filesystem::copy_file(ZELBO_TEST_FIXTURES "/scenes/Swerve.json",
                                   assets / "Scenes" / "Swerve.json");
        Engine::WriteFileAtomically(assets / "build.json",
                                    R"({"scenes": ["Splash", "Swerve", "Main", "UI"]})");
        return assets.string();
    }();
    return path;
}

struct SwerveLevel : Fixture::Harness {
    Tovik::SwerveInput* input = nullptr;
    explicit SwerveLevel(const std::string& script) : Fixture::Harness(SwerveAssets()) {
        Script(script);
        runtime->Start("Swerve");
        Frames(1);
        input =
            runtime->Scenes().ContainerOf(runtime->Scenes().GetActiveScene())->Resolve<Tovik::SwerveInput>();
    }
    Engine::SignalHub& Hub() { return *runtime->Project().Hub(); }
    Engine::SceneObject* Get(const char* name) { return runtime->Scenes().GetActiveScene()->Find(name); }
    template <class T>
    T* Component(const char* name) {
        return Get(name)->GetComponent<T>();
    }
};

/// A finger that goes down at x 100 on frame 2 and then follows `moves` (frame, x), lifted on `up`.
std::string Finger(std::vector<std::pair<int, float>> moves, int up) {
    std::string s = R"({"events": [{"at": 2, "pointer": "down", "x": 100, "y": 300})";
    for (auto [frame, x] : moves)
        s += R"(, {"at": )" + std::to_string(frame) + R"(, "pointer": "move", "x": )" + std::to_string(x) +
             R"(, "y": 300})";
    return s + R"(, {"at": )" + std::to_string(up) + R"(, "pointer": "up"}]})";
}

/// Steps one frame at a time and collects the reading after each.
std::vector<float> ReadingsX(SwerveLevel& level, int frames) {
    std::vector<float> out;
    for (int i = 0; i < frames; ++i) {
        level.Frames(1);
        out.push_back(level.input->MoveFactor().x);
    }
    return out;
}

/// Asks the character input from inside a physics step, as its controller does.
struct FixedStepAsker : Engine::SceneComponent {
    float horizontal = -1;
    void FixedUpdate() override {
        horizontal = Object()->GetComponent<Tovik::CharacterSwerve>()->GetHorizontalMovementInput();
    }
};

}  // namespace

TEST(SwerveInput, TheReadingIsThePerFrameMoveZeroWhileStillAndAfterTheRelease) {
    // Frame 0 is already played; readings of frames 1 to 10: press at 2, still at 3-4, 3 px right at 5,
    // still at 6, 7 px left at 7, release at 8, a press far away at 10.
    SwerveLevel level(R"({"events": [{"at": 2, "pointer": "down", "x": 100, "y": 300},
        {"at": 5, "pointer": "move", "x": 103, "y": 300}, {"at": 7, "pointer": "move", "x": 96, "y": 290},
        {"at": 8, "pointer": "up"}, {"at": 10, "pointer": "down", "x": 400, "y": 10}]})");
    EXPECT_EQ(ReadingsX(level, 10), (std::vector<float>{0, 0, 0, 0, 3, 0, -7, 0, 0, 0}));
    EXPECT_TRUE(level.input->CanTakeInput()) << "it reads the finger before the level starts too";
}

TEST(SwerveInput, TheVerticalReadingIsTheYMoveAndTheReadingStopsAtTheLevelsEnd) {
    SwerveLevel level(R"({"events": [{"at": 2, "pointer": "down", "x": 100, "y": 300},
        {"at": 3, "pointer": "move", "x": 100, "y": 305}, {"at": 5, "pointer": "move", "x": 120, "y": 305}]})");
    level.Frames(3);
    EXPECT_EQ(level.input->MoveFactor(), Vec2(0, 5));
    level.Hub().Fire(Zelbo::LevelFailSignal{});
    level.Frames(2);
    EXPECT_EQ(level.input->MoveFactor(), Vec2(0, 5)) << "kept as last computed while stopped";
    EXPECT_FALSE(level.input->CanTakeInput());
    level.Hub().Fire(Zelbo::LevelStartSignal{});
    EXPECT_TRUE(level.input->CanTakeInput());
}

TEST(SwerveInputMovement, AStepThatWouldLeaveTheBandIsRefusedWhole) {
    struct Case {
        float from, pixels, to;
    };
    // At 60 frames a second and sensitivity 0.5 a pixel is 1/120 of a unit; moveMax is 2.
    const Case cases[] = {
        {1.9f, 24, 1.9f}, {1.9f, 12, 2.0f}, {-1.9f, -24, -1.9f}, {0, 6, 0.05f}, {0, -6, -0.05f}};
    for (const Case& c : cases) {
        SwerveLevel level(Finger({{4, 100 + c.pixels}}, 6));
        Engine::SceneObject* slider = level.Get("Slider");
        slider->SetLocalPosition({c.from, 0, 0});
        level.Hub().Fire(Zelbo::LevelStartSignal{});
        level.Frames(6);
        EXPECT_NEAR(slider->LocalPosition().x, c.to, 1e-4f)
            << "from " << c.from << " by " << c.pixels << " px";
    }
}

TEST(SwerveInputMovement, NothingMovesBeforeTheLevelStartsOrAfterItEnds) {
    SwerveLevel level(Finger({{3, 124}, {8, 148}}, 10));
    level.Frames(5);
    EXPECT_EQ(level.Get("Slider")->LocalPosition().x, 0);
    EXPECT_EQ(level.Get("Turner")->LocalEulerAngles().y, 0);
    level.Hub().Fire(Zelbo::LevelStartSignal{});
    level.Hub().Fire(Zelbo::LevelCompleteSignal{});
    level.Frames(5);
    EXPECT_EQ(level.Get("Slider")->LocalPosition().x, 0);
    EXPECT_FALSE(level.Component<Tovik::SwerveInputMovement>("Slider")->CanMove());
}

TEST(SwerveInputRotate, TurnsByTheMoveTimesDeltaTimeTimesSensitivityInDegreesWithoutABand) {
    SwerveLevel level(Finger({{4, 340}, {5, 580}}, 7));
    level.Hub().Fire(Zelbo::LevelStartSignal{});
    level.Frames(6);
    // 240 px twice: 2 × 240 / 60 × 0.5 = 4 degrees.
    EXPECT_NEAR(level.Get("Turner")->LocalEulerAngles().y, 4.0f, 1e-3f);
    EXPECT_EQ(level.Get("Turner")->LocalPosition().x, 0);
}

TEST(CharacterSwerve, RunsForwardOnlyWhileTheLevelRunsAndNeverJumps) {
    SwerveLevel level(Finger({}, 30));
    auto* swerve = level.Component<Tovik::CharacterSwerve>("Runner");
    std::vector<float> vertical{swerve->GetVerticalMovementInput()};
    level.Hub().Fire(Zelbo::LevelStartSignal{});
    vertical.push_back(swerve->GetVerticalMovementInput());
    level.Hub().Fire(Zelbo::LevelCompleteSignal{});
    vertical.push_back(swerve->GetVerticalMovementInput());
    level.Hub().Fire(Zelbo::LevelStartSignal{});
    level.Hub().Fire(Zelbo::LevelFailSignal{});
    vertical.push_back(swerve->GetVerticalMovementInput());
    EXPECT_EQ(vertical, (std::vector<float>{0, 1, 0, 0}));
    EXPECT_FALSE(swerve->IsJumpKeyPressed());
    EXPECT_EQ(swerve->GetHorizontalMovementInput(), 0) << "no steering after the end";
}

TEST(CharacterSwerve, InsideAPhysicsStepTheStepUsesTheStepLength) {
    // 25 px a frame: 25 × 0.02 × 0.5 = 0.25 in a physics step (a frame's step would give 0.104).
    std::vector<std::pair<int, float>> moves;
    for (int f = 3; f <= 20; ++f) moves.emplace_back(f, 100 + 25 * (f - 2));
    SwerveLevel level(Finger(moves, 22));
    auto* asker = level.Get("Runner")->AddComponent<FixedStepAsker>();
    level.Hub().Fire(Zelbo::LevelStartSignal{});
    level.Frames(5);
    ASSERT_EQ(level.input->MoveFactor().x, 25);
    EXPECT_NEAR(asker->horizontal, 0.25f, 1e-5f);
    level.Get("Runner")->SetLocalPosition({1.8f, 0, 0});
    level.Frames(3);
    EXPECT_EQ(asker->horizontal, 0) << "1.8 + 0.25 leaves the band of 2";
}
