// The tap inputs over a rope level: what the picking ray sees and counts as an object, the signals and
// pulses of each scheme, when each takes input, and the selector's drag at the object's own height.
#include <gtest/gtest.h>

#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/GameConfig.h"
#include "game/LevelSignals.h"
#include "game/input/SelectorInput.h"
#include "game/input/SelectorInputInstaller.h"
#include "game/input/TapDragInput.h"
#include "game/input/TapDragInputInstaller.h"
#include "game/input/TapPosition.h"
#include "game/input/TapPositionInstaller.h"
#include "game/input/TapTransform.h"
#include "game/input/TapTransformInstaller.h"
#include "tests/game/combat/CombatHarness.h"

namespace {

using Engine::LayerMask;
using Engine::SceneObject;
using Engine::Vec3;

// Layer indices, not bits: SetLayer takes them as they are, and Mask turns them into bits.
constexpr int kObject = 14;
constexpr int kSeen = 15;
constexpr int kFloor = 16;

// Sets one bit per layer: {14, 15} gives 16384 + 32768 = 49152. Repeated layers change nothing,
// and an index has to stay below 32 for the shift to be defined.
LayerMask Mask(std::initializer_list<int> layers) {
    LayerMask m;
    for (int l : layers) m.value |= 1u << l;
    return m;
}

// Rope level 27 with a few boxes in its empty middle and one installer under test in a container of its
// own below the level's, ticked after every frame as the level's container ticks its services.
struct TapLevel : CombatTest::Level {
    // Empty until Install is called; Play ticks it without a check, so Install has to come first.
    std::unique_ptr<Engine::DependencyContainer> container;
    SceneObject* object = nullptr;  // on an object layer
    SceneObject* seen = nullptr;    // seen by the ray, not an object
    SceneObject* floor = nullptr;
    std::vector<std::string> journal;
    // Collects from the building of the level on, so Pulses returns totals over all plays of a
    // test and not the count of the last one.
    Engine::LogCapture log;
    Zelbo::GameConfig* config = nullptr;
    // The haptics setting belongs to the project's config and not to this fixture, so its old
    // value is kept here and put back in the destructor.
    bool hapticsWas = false;

    TapLevel() : CombatTest::Level("27") {
        Engine::Scene* scene = runtime->Scenes().GetActiveScene();
        object = Box(scene, "Object", {-1.5f, 3, -1}, kObject);
        seen = Box(scene, "Seen", {1.5f, 3, -1}, kSeen);
        floor = Box(scene, "Floor", {0, 4.5f, 1}, kFloor);
        // Centred at (0, 4.5, 1), it spans x -6 to 6 and y -1.5 to 10.5, so it lies behind both
        // boxes. Its depth of 0.2 puts the near face at z 0.9.
        floor->GetComponent<Engine::BoxCollider>()->SetSize({12, 12, 0.2f});
        // Hands the new positions to physics before the first picking ray is cast.
        Engine::Physics::SyncTransforms();
        // The level's own tap-drag input stays quiet, and pulses are switched on so that they show.
        runtime->Scenes().ContainerOf(scene)->Resolve<Tovik::TapDragInput>()->StopTakingInput();
        config = runtime->Project().Resolve<Zelbo::GameConfig>();
        hapticsWas = config->gameSettings.haptics;
        config->gameSettings.haptics = true;
    }
    // The container is disposed while the level and its hub still exist, and it is missing if
    // Install was never called. Tests subscribe with &level as the owner, so the last call removes
    // their handlers as well as those of Record.
    ~TapLevel() {
        config->gameSettings.haptics = hapticsWas;
        if (container) container->Dispose();
        Hub().UnsubscribeOwner(this);
    }
    static SceneObject* Box(Engine::Scene* scene, const char* name, const Vec3& at, int layer) {
        SceneObject* o = scene->CreateObject(name);
        o->SetPosition(at);
        o->SetLayer(layer);
        o->AddComponent<Engine::BoxCollider>();
        return o;
    }
    // The installer's masks must be set before this call. The new container has the level's
    // container as its parent, so the service can get what the level already provides. Bindings
    // come first, then the queued injections, then Initialize, which can thus rely on injected
    // members.
    template <class I>
    void Install(I& installer) {
        Engine::Scene* scene = runtime->Scenes().GetActiveScene();
        container =
            std::make_unique<Engine::DependencyContainer>(runtime->Scenes().ContainerOf(scene), scene);
        installer.InstallBindings(*container);
        container->InjectQueued();
        container->Initialize();
    }
    template <class S>
    void Record(const std::string& name) {
        // The name is captured by value because the handler outlives the argument passed to
        // Record.
        Hub().Subscribe<S>(this, [this, name](const S&) { journal.push_back(name); });
    }
    /// Screen pixels of a world point.
    static Engine::Vec2 At(const Vec3& world) {
        // Drops the depth and uses the camera as it is now; a point worked out earlier does not
        // follow an object that is moved later.
        return Engine::Vec2(Engine::Camera::Main()->WorldToScreenPoint(world));
    }
    /// Plays pointer events (frame offsets from now), ticking the service after each frame.
    void Play(const std::vector<std::tuple<int, const char*, Engine::Vec2>>& events, int frames) {
        // Offsets are turned into absolute frames here, so each call can start again from 1.
        // Callers play at least one frame more than their last offset, so that the last event is
        // still ticked.
        const int base = runtime->FramesRun();
        nlohmann::json list = nlohmann::json::array();
        for (const auto& [at, action, p] : events)
            list.push_back({{"at", base + at}, {"pointer", action}, {"x", p.x}, {"y", p.y}});
        Script(nlohmann::json{{"events", list}}.dump());
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            // The service is not part of the level's own container, so it is ticked by hand after
            // each frame; a press or release lasting one frame would otherwise be missed.
            container->Tick();
        }
    }
    int Pulses(const char* kind) const {
        int n = 0;
        for (const auto& e : log.Entries()) n += e.text.rfind(std::string("Haptic ") + kind, 0) == 0;
        return n;
    }
};

}  // namespace

TEST(TapDragInput, APressCountsOnlyOnAnObjectLayerAndAHoldReportsObjectOrFloor) {
    TapLevel level;
    TapDragInputInstaller installer;
    // The ray sees all three layers, but only kObject counts as an object. This is what lets a hit
    // be reported as Floor.
    installer.selectionLayer = Mask({kObject, kSeen, kFloor});
    installer.objectLayer = Mask({kObject});
    level.Install(installer);
    using Inst = TapDragInputInstaller;
    std::vector<Inst::DraggingTransformSignal> drags;
    std::vector<Inst::TapTransformSignal> taps;
    level.Hub().Subscribe<Inst::TapTransformSignal>(
        &level, [&](const Inst::TapTransformSignal& s) { taps.push_back(s); });
    level.Hub().Subscribe<Inst::DraggingTransformSignal>(
        &level, [&](const Inst::DraggingTransformSignal& s) { drags.push_back(s); });
    level.Record<Inst::DragEndSignal>("end");

    const auto obj = TapLevel::At(level.object->Position());
    const auto other = TapLevel::At(level.seen->Position());
    const auto empty = TapLevel::At({0, 4.5f, 0});
    // The press at 1 lands on the seen box. Holds are reported from the frame after the press: the
    // seen box at 2, the object at 3, the floor at 4 and 5, and the release at 6 ends the drag.
    level.Play({{1, "down", other}, {3, "move", obj}, {4, "move", empty}, {6, "up", empty}}, 8);
    EXPECT_TRUE(taps.empty()) << "the seen box is no object";
    EXPECT_EQ(level.Pulses("MediumImpact"), 0);
    // Held over the seen box (floor), then the object, then the floor behind.
    ASSERT_GE(drags.size(), 3u);
    // Floor means any hit outside the object layer, so the seen box is reported as Floor too, with
    // its own object in the signal.
    EXPECT_EQ(drags[0].CursorOver, Tovik::TapDragInput::CursorOver::Floor);
    EXPECT_EQ(drags[0].DraggingTransform.Get(), level.seen);
    EXPECT_TRUE(std::any_of(drags.begin(), drags.end(), [&](const auto& d) {
        return d.CursorOver == Tovik::TapDragInput::CursorOver::Object &&
               d.DraggingTransform.Get() == level.object;
    }));
    EXPECT_EQ(drags.back().CursorOver, Tovik::TapDragInput::CursorOver::Floor);
    EXPECT_EQ(drags.back().DraggingTransform.Get(), level.floor);
    // The drag ends with a signal although its press met no object.
    EXPECT_EQ(level.journal, std::vector<std::string>{"end"});

    drags.clear();
    level.Play({{1, "down", obj}, {2, "move", other}, {3, "up", other}}, 4);
    ASSERT_EQ(taps.size(), 1u);
    EXPECT_EQ(taps[0].TapTransform.Get(), level.object);
    EXPECT_NEAR(taps[0].TapPosition.z, -1.5f, 1e-3) << "the hit point on the box's face";
    EXPECT_EQ(level.Pulses("MediumImpact"), 1);
    // Only frame 2 is a hold: the press at 1 gives the tap and the release at 3 gives the end, so
    // neither adds a drag report.
    ASSERT_EQ(drags.size(), 1u);
    EXPECT_EQ(drags[0].CursorOver, Tovik::TapDragInput::CursorOver::Floor) << "seen but not an object";
    EXPECT_EQ(drags[0].DraggingTransform.Get(), level.seen);

    // Beyond 100 units the ray meets nothing; after the win nothing at all is reported.
    level.object->SetPosition({-1.5f, 3, 120});
    Engine::Physics::SyncTransforms();
    level.journal.clear();
    taps.clear();
    level.Hub().Fire(Zelbo::LevelCompleteSignal{});
    level.Play({{1, "down", obj}, {3, "up", obj}}, 4);
    EXPECT_TRUE(taps.empty());
    EXPECT_TRUE(level.journal.empty()) << "no drag end once the level is over";
}

TEST(TapTransform, APressWithAHitReportsTheObjectWithAPulse) {
    TapLevel level;
    TapTransformInstaller installer;
    // The floor's layer is left out, so the second press, which has only the floor box of this
    // fixture behind it, gives neither a signal nor a pulse.
    installer.selectionLayer = Mask({kObject, kSeen});
    level.Install(installer);
    std::vector<SceneObject*> taps;
    level.Hub().Subscribe<TapTransformInstaller::TapTransformSignal>(
        &level,
        [&](const TapTransformInstaller::TapTransformSignal& s) { taps.push_back(s.TapTransform.Get()); });
    level.Play({{1, "down", TapLevel::At(level.seen->Position())},
                {3, "up", TapLevel::At(level.seen->Position())},
                {5, "down", TapLevel::At({0, 4.5f, 0})},
                {6, "up", TapLevel::At({0, 4.5f, 0})}},
               8);
    EXPECT_EQ(taps, std::vector<SceneObject*>{level.seen});
    EXPECT_EQ(level.Pulses("MediumImpact"), 1);
}

TEST(TapPosition, IgnoresTapsUntilTheLevelStartsThenRecordsTheObjectsOrigin) {
    TapLevel level;
    TapPositionInstaller installer;
    installer.selectionLayer = Mask({kObject});
    level.Install(installer);
    auto* input = level.container->Resolve<Tovik::TapPosition>();
    // Off the centre but within the box's half size of 0.5, so the press hits while its hit point
    // differs from the origin the test expects.
    const auto obj = TapLevel::At(level.object->Position() + Vec3(0.3f, 0.2f, 0));
    level.Play({{1, "down", obj}, {2, "up", obj}}, 3);
    EXPECT_EQ(level.Pulses("MediumImpact"), 0);
    level.Hub().Fire(Zelbo::LevelStartSignal{});
    level.Play({{1, "down", obj}, {2, "up", obj}}, 3);
    EXPECT_EQ(input->TouchPoint(), level.object->Position()) << "the origin, not the hit point";
    EXPECT_EQ(level.Pulses("MediumImpact"), 1);
}

TEST(SelectorInput, DragsTheGrabbedObjectAtItsHeightKeepingTheGrabbedPointUnderTheFinger) {
    TapLevel level;
    SelectorInputInstaller installer;
    installer.selectionLayer = Mask({kObject});
    installer.floorLayer = Mask({kFloor});
    level.Install(installer);
    auto* input = level.container->Resolve<Tovik::SelectorInput>();
    const Vec3 start = level.object->Position();
    // The grab lies 0.3 to the right of the centre; a service that centred the object under the
    // finger would miss the expected x by that much.
    const auto grab = TapLevel::At(start + Vec3(0.3f, 0, 0));
    level.Play({{1, "down", grab}, {2, "up", grab}}, 3);
    EXPECT_EQ(level.object->Position(), start) << "no input before the level starts";
    EXPECT_EQ(level.Pulses("LightImpact"), 0);

    level.Hub().Fire(Zelbo::LevelStartSignal{});
    // The finger goes from x -1.2 to 0.8, where it meets the floor; less the grab offset of 0.3
    // the object ends at 0.5, which is 2 from its start at -1.5. The finger also rises by 1.5,
    // which must not change the object's y of 3.
    const auto there = TapLevel::At(start + Vec3(2.3f, 1.5f, 0));
    level.Play({{1, "down", grab}, {3, "move", there}}, 4);
    EXPECT_EQ(input->Selected(), level.object);
    EXPECT_NEAR(level.object->Position().x, start.x + 2, 1e-3) << "the grabbed point follows the finger";
    EXPECT_NEAR(level.object->Position().y, start.y, 1e-4) << "at its own height";
    // Across the floor: its face (z 0.9) plus the grab offset (the box's centre lies 0.5 behind its face).
    EXPECT_NEAR(level.object->Position().z, 0.9f + 0.5f, 1e-3);
    level.Play({{1, "up", there}}, 2);
    EXPECT_EQ(input->Selected(), nullptr);
    // Both counts are totals, so the tap before the start has added nothing to either.
    EXPECT_EQ(level.Pulses("MediumImpact"), 1);
    EXPECT_EQ(level.Pulses("LightImpact"), 1);
    // Well above the object, with only the floor box behind it, which is not on the selection
    // layer, so the press grabs nothing.
    const auto empty = TapLevel::At({0, 7, -1});
    level.Play({{1, "down", empty}, {2, "up", empty}}, 3);
    EXPECT_EQ(level.Pulses("LightImpact"), 2) << "a release with nothing grabbed still pulses";
}
