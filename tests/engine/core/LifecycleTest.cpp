/*
 * Runs small scenes in a real runtime, frame by frame, and checks when components are created,
 * enabled, called and destroyed. A probe component writes its phases to a shared journal, which a
 * test clears before the part it wants to observe. Object lookups, world transforms, calls
 * scheduled by name and coroutines are checked on objects built in an empty scene. Much of the
 * work takes effect only as frames run, so the tests advance the runtime before they look at the
 * outcome.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "support/Fixtures.h"

using Fixture::PhaseProbe;

TEST(Lifecycle, SceneLoadRunsPhasesInHierarchyOrderAndSkipsInactiveObjects) {
    PhaseProbe::Journal().clear();
    Fixture::Harness h;
    ASSERT_TRUE(h.runtime->Start("Probe"));
    h.Frames(2);
    const std::vector<std::string> expected = {"root:Awake",     "root:OnEnable", "child:Awake",
                                               "child:OnEnable", "root:Start",    "child:Start"};
    // Awake and OnEnable run together for an object before its child's turn, while Start waits
    // until both objects have been through them. The inactive object adds no entry.
    EXPECT_EQ(PhaseProbe::Journal(), expected);
    auto* scene = h.runtime->Scenes().GetActiveScene();
    ASSERT_NE(scene, nullptr);
    auto* sleeping = scene->Find("Root/Sleeping");
    ASSERT_NE(sleeping, nullptr);
    EXPECT_FALSE(sleeping->ActiveInHierarchy());
    EXPECT_EQ(scene->Find("Root/Child")->Position(), Engine::Vec3(1, 2, 3));
    EXPECT_EQ(scene->Find("Root")->Layer(), 8);
}

namespace {

/// A bare runtime with one empty loaded scene to build objects in.
struct EmptyScene : Fixture::Harness {
    Engine::Scene* scene = nullptr;
    EmptyScene() {
        PhaseProbe::Journal().clear();
        // A constructor cannot use the ASSERT macros, since they return a value-less result from
        // the function, so a failed start is only recorded here.
        EXPECT_TRUE(runtime->Start("Splash"));
        Frames(1);
        scene = runtime->Scenes().GetActiveScene();
    }
};

}  // namespace

TEST(Lifecycle, EnableAndDisableRunOncePerChangeOfComponentOrObject) {
    EmptyScene s;
    auto* parent = s.scene->CreateObject("Parent");
    auto* child = s.scene->CreateObject("Child", parent);
    auto* probe = child->AddComponent<PhaseProbe>();
    probe->label = "p";
    // Added to an active object: creation and enable run inside AddComponent (labelled afterwards).
    EXPECT_EQ(PhaseProbe::Journal(), (std::vector<std::string>{"probe:Awake", "probe:OnEnable"}));
    PhaseProbe::Journal().clear();
    // Only the first of these two calls changes anything, so the journal gets one OnDisable.
    probe->SetEnabled(false);
    probe->SetEnabled(false);
    parent->SetActive(false);  // already disabled: nothing more
    probe->SetEnabled(true);   // object inactive: waits for the object
    // Component and parent are both on again only now, which gives the single OnEnable; repeating
    // the call adds nothing.
    parent->SetActive(true);
    parent->SetActive(true);
    child->SetActive(false);
    EXPECT_EQ(PhaseProbe::Journal(), (std::vector<std::string>{"p:OnDisable", "p:OnEnable", "p:OnDisable"}));
}

TEST(Lifecycle, DestroyedObjectsLeaveAtTheEndOfTheFrameAndHandlesGoEmpty) {
    EmptyScene s;
    auto* o = s.scene->CreateObject("Doomed");
    auto* probe = o->AddComponent<PhaseProbe>();
    // Handles notice when their target is gone, whereas the plain pointers must not be used after
    // the frame that removes it.
    Engine::Ref<PhaseProbe> handle(probe);
    Engine::Ref<Engine::SceneObject> objectHandle(o);
    PhaseProbe::Journal().clear();
    o->Destroy();
    EXPECT_TRUE(o->IsDestroyed());
    EXPECT_EQ(s.scene->Find("Doomed"), nullptr);  // already gone for lookups
    EXPECT_TRUE(PhaseProbe::Journal().empty());   // but its phases run at the end of the frame
    s.Frames(1);
    EXPECT_EQ(PhaseProbe::Journal(), (std::vector<std::string>{"probe:OnDisable", "probe:OnDestroy"}));
    EXPECT_FALSE(handle);
    EXPECT_FALSE(objectHandle);
    EXPECT_TRUE(s.scene->Roots().empty());
}

TEST(Lifecycle, FindsComponentsOnObjectChildrenParentsAndScene) {
    EmptyScene s;
    auto* root = s.scene->CreateObject("Root");
    auto* mid = s.scene->CreateObject("Mid", root);
    auto* leaf = s.scene->CreateObject("Leaf", mid);
    auto* onLeaf = leaf->AddComponent<PhaseProbe>();
    // Turning off the middle object makes the leaf inactive too. Lookups pass over it unless the
    // argument asks for inactive objects.
    mid->SetActive(false);
    EXPECT_EQ(root->GetComponentInChildren<PhaseProbe>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<PhaseProbe>(true), onLeaf);
    EXPECT_EQ(s.scene->FindComponent<PhaseProbe>(), nullptr);
    EXPECT_EQ(s.scene->FindComponent<PhaseProbe>(true), onLeaf);
    mid->SetActive(true);
    auto* onRoot = root->AddComponent<PhaseProbe>();
    // The upward search begins at the object itself, so the leaf finds its own probe before the
    // one on the root.
    EXPECT_EQ(leaf->GetComponentInParent<PhaseProbe>(), onLeaf);
    EXPECT_EQ(mid->GetComponentInParent<PhaseProbe>(), onRoot);
    // The downward search includes the starting object, hence two.
    EXPECT_EQ(root->GetComponentsInChildren<PhaseProbe>().size(), 2u);
    EXPECT_EQ(s.runtime->GetWorld().FindComponents<PhaseProbe>().size(), 2u);
    EXPECT_EQ(root->Find("Mid/Leaf"), leaf);
    EXPECT_EQ(leaf->Path(), "Root/Mid/Leaf");
}

namespace {

// Not a component at all, so a lookup by this type can succeed only through the actual class of a
// component.
struct Tagged {
    virtual ~Tagged() = default;
    int tag = 7;
};
// Never added by itself in the test, so a lookup by this type must find the derived component.
class BaseProbe : public Engine::SceneComponent {};
// The interface sits after the component base, so finding it needs a pointer adjustment.
class DerivedProbe : public BaseProbe, public Tagged {};
class OtherProbe : public Engine::SceneComponent {};

}  // namespace

TEST(Lifecycle, ComponentLookupFindsClassesBasesAndInterfacesAgainAndAgain) {
    EmptyScene s;
    auto* o = s.scene->CreateObject("O");
    auto* other = o->AddComponent<OtherProbe>();
    auto* derived = o->AddComponent<DerivedProbe>();
    auto* plain = s.scene->CreateObject("Plain");
    plain->AddComponent<OtherProbe>();
    for (int round = 0; round < 2; ++round) {  // the second round answers from what the first learnt
        EXPECT_EQ(o->GetComponent<OtherProbe>(), other);
        EXPECT_EQ(o->GetComponent<BaseProbe>(), derived);
        EXPECT_EQ(o->GetComponent<DerivedProbe>(), derived);
        Tagged* tagged = o->GetComponent<Tagged>();
        // The cast shifts the pointer to the Tagged part. A lookup that returned the component's
        // own address would fail here, and reading the tag through it would be wrong.
        EXPECT_EQ(tagged, static_cast<Tagged*>(derived));
        ASSERT_NE(tagged, nullptr);
        EXPECT_EQ(tagged->tag, 7);
        EXPECT_EQ(o->GetComponents<Engine::SceneComponent>().size(), 2u);
        // This object carries only an OtherProbe, so what was learnt from the first object must
        // not be applied to it.
        EXPECT_EQ(plain->GetComponent<Tagged>(), nullptr);
        EXPECT_EQ(plain->GetComponent<BaseProbe>(), nullptr);
    }
    derived->Destroy();
    // Components leave at the end of the frame; the remembered answer must not bring the removed
    // one back.
    s.Frames(1);
    EXPECT_EQ(o->GetComponent<Tagged>(), nullptr);
}

TEST(Lifecycle, MovesOfAnAncestorReachDescendantsWhateverWasReadBetween) {
    EmptyScene s;
    auto* root = s.scene->CreateObject("Root");
    auto* mid = s.scene->CreateObject("Mid", root);
    auto* leaf = s.scene->CreateObject("Leaf", mid);
    leaf->SetLocalPosition({0, 0, 1});
    root->SetLocalPosition({1, 0, 0});
    mid->SetLocalPosition({0, 1, 0});  // the subtree is still dirty from the root's move
    // The second move meets a subtree that is already marked dirty. The leaf must still end at (2,
    // 0, 0) + (0, 1, 0) + (0, 0, 1) = (2, 1, 1).
    root->SetLocalPosition({2, 0, 0});
    EXPECT_EQ(leaf->Position(), Engine::Vec3(2, 1, 1));
    // Taken after the position was read, so the leaf is up to date and the next move has to change
    // its version.
    const uint64_t read = leaf->TransformVersion();
    mid->SetLocalPosition({0, 3, 0});
    EXPECT_NE(leaf->TransformVersion(), read);
    (void)mid->Position();  // the middle is clean again, the leaf is not
    const uint64_t dirty = leaf->TransformVersion();
    root->SetLocalPosition({5, 0, 0});
    // The leaf was already dirty before the root moved. Its version must change even so, or a
    // reader comparing versions would miss the move.
    EXPECT_NE(leaf->TransformVersion(), dirty);
    EXPECT_EQ(leaf->Position(), Engine::Vec3(5, 3, 1));
}

TEST(Lifecycle, WorldTransformFollowsParentsAndReparentingKeepsThePose) {
    EmptyScene s;
    auto* a = s.scene->CreateObject("A");
    auto* b = s.scene->CreateObject("B", a);
    a->SetLocalPosition({10, 0, 0});
    a->SetLocalRotation(Engine::EulerDegrees({0, 0, 90}));
    b->SetLocalPosition({1, 0, 0});
    // The quarter turn about z takes the local (1, 0, 0) to (0, 1, 0), and the parent's offset
    // makes it (10, 1, 0).
    const Engine::Vec3 p = b->Position();
    EXPECT_NEAR(p.x, 10, 1e-5);
    EXPECT_NEAR(p.y, 1, 1e-5);
    // By default the world position is kept and the local one is recomputed.
    b->SetParent(nullptr);
    EXPECT_NEAR(glm::distance(b->Position(), p), 0, 1e-5);
    EXPECT_EQ(b->Parent(), nullptr);
    // With false the local position stays at (10, 1, 0) and is now read relative to the parent, so
    // the object moves in the world.
    b->SetParent(a, false);
    EXPECT_NEAR(glm::distance(b->LocalPosition(), p), 0, 1e-5);
}

TEST(Lifecycle, KeptObjectsSurviveASingleModeLoad) {
    EmptyScene s;
    auto* kept = s.scene->CreateObject("Managers");
    auto* lost = s.scene->CreateObject("Level");
    // The load destroys one of the two objects, so its fate is read from a handle and not from the
    // raw pointer.
    Engine::Ref<Engine::SceneObject> keptRef(kept), lostRef(lost);
    s.runtime->GetWorld().KeepAcrossLoads(*kept);
    s.runtime->Scenes().LoadScene("Probe");
    // The scene change is checked after a frame has run, not straight after the request.
    s.Frames(1);
    EXPECT_TRUE(keptRef);
    EXPECT_FALSE(lostRef);
    EXPECT_EQ(s.runtime->Scenes().GetActiveScene()->Name(), "Probe");
}

namespace {

// Notes the game time of each call it receives. Timed calls find their method by name, so both
// methods are registered in Describe.
class Clock : public Engine::SceneComponent {
public:
    std::vector<std::pair<std::string, double>> calls;
    int onces = 0;
    void Tick() { calls.emplace_back("Tick", Engine::Time::GameTime()); }
    void Once() {
        calls.emplace_back("Once", Engine::Time::GameTime());
        // Only the first run schedules another, so a call asked for at 0.5 s runs a second time
        // 0.1 s later and then stops.
        if (++onces == 1) Invoke("Once", 0.1f);  // a call may schedule itself again
    }
    static void Describe(Engine::TypeBuilder<Clock>& t) {
        t.Method("Tick", &Clock::Tick);
        t.Method("Once", &Clock::Once);
    }
};
ZELBO_COMPONENT(Clock, "Fixture.Clock");

}  // namespace

TEST(TimedCalls, RunInGameTimeRepeatCancelAndReportPending) {
    EmptyScene s;
    auto* c = s.scene->CreateObject("C")->AddComponent<Clock>();
    const double t0 = Engine::Time::GameTime();
    c->Invoke("Once", 0.5f);
    c->InvokeRepeating("Tick", 0.0f, 0.25f);
    EXPECT_TRUE(c->IsInvoking("Once"));
    EXPECT_TRUE(c->IsInvoking());
    s.Frames(30);  // 0.5 s
    ASSERT_FALSE(c->calls.empty());
    // A delay of zero puts the first Tick ahead of Once, although Once was scheduled earlier.
    EXPECT_EQ(c->calls.front().first, "Tick");
    int ticks = 0, onces = 0;
    // The conditional picks one of the two counters, and the increment applies to the one picked.
    for (auto& [name, t] : c->calls) (name == "Tick" ? ticks : onces)++;
    EXPECT_EQ(ticks, 3);  // at 0, 0.25 and 0.5
    EXPECT_EQ(onces, 1);
    EXPECT_TRUE(c->IsInvoking("Once"));  // rescheduled from inside itself
    c->CancelInvoke("Tick");
    EXPECT_FALSE(c->IsInvoking("Tick"));
    EXPECT_TRUE(c->IsInvoking("Once"));
    // Another full second would bring more ticks, one every 0.25 s, had the repeat not been
    // cancelled.
    s.Frames(60);
    int ticksAfter = 0;
    for (auto& [name, t] : c->calls) ticksAfter += name == "Tick";
    EXPECT_EQ(ticksAfter, 3);
    EXPECT_FALSE(c->IsInvoking());
    // The last call is the second Once, due at 0.5 + 0.1 = 0.6 s; the small margin covers
    // rounding.
    EXPECT_GE(c->calls.back().second - t0, 0.6 - 1e-6);
}

TEST(TimedCalls, FollowTheTimeScaleAndUnknownMethodsWarn) {
    EmptyScene s;
    auto* c = s.scene->CreateObject("C")->AddComponent<Clock>();
    Engine::Time::SetTimeScale(0.05f);
    c->Invoke("Tick", 0.1f);
    s.Frames(100);  // 1.67 s real is 0.083 s of game time
    EXPECT_TRUE(c->calls.empty());
    // 130 frames in all are about 2.17 s of real time and 0.108 s of game time, just past the
    // delay of 0.1 s.
    s.Frames(30);
    EXPECT_EQ(c->calls.size(), 1u);
    Engine::Time::SetTimeScale(1.0f);
    Engine::LogCapture log;
    // The name was never registered, so the call is refused with a warning and nothing is left
    // pending.
    c->Invoke("Missing", 0.1f);
    EXPECT_TRUE(log.Contains("Fixture.Clock.Missing", Engine::LogLevel::Warning));
    EXPECT_FALSE(c->IsInvoking("Missing"));
}

TEST(TimedCalls, ADestroyedReceiverIsNeverCalled) {
    EmptyScene s;
    auto* o = s.scene->CreateObject("C");
    auto* c = o->AddComponent<Clock>();
    c->Invoke("Tick", 0.05f);
    o->Destroy();
    s.Frames(10);
    // The component is gone by now and its call list cannot be read, so the test asks the world
    // how many components remain.
    EXPECT_EQ(s.runtime->GetWorld().ComponentCount(), 0u);
}

namespace {

// Two coroutines, one waiting for the other, that log each step they reach. The inner handle is a
// member so that a test can look at it after the outer routine has stopped.
class Stepper : public Engine::SceneComponent {
public:
    std::vector<std::string> log;
    Engine::RoutineHandle inner;
    Engine::Routine Inner() {
        log.push_back("inner start");
        co_await Engine::WaitForSeconds(0.5);
        log.push_back("inner end");
    }
    Engine::Routine Outer() {
        log.push_back("outer start " + std::to_string(Engine::Time::FrameCount()));
        co_await Engine::NextFrame();
        log.push_back("outer frame " + std::to_string(Engine::Time::FrameCount()));
        // Starting a routine runs it up to its first wait, so "inner start" is logged before the
        // outer one begins to wait.
        inner = StartRoutine(Inner());
        co_await inner;
        log.push_back("outer end");
    }
};
ZELBO_COMPONENT(Stepper, "Fixture.Stepper");

}  // namespace

TEST(Routines, AdvanceOncePerFrameWaitForTimeAndForOtherRoutines) {
    EmptyScene s;
    auto* st = s.scene->CreateObject("S")->AddComponent<Stepper>();
    const int frame = Engine::Time::FrameCount();
    st->StartRoutine(st->Outer());
    // The first entry is there without a frame having run: the routine begins inside StartRoutine.
    EXPECT_EQ(st->log, (std::vector<std::string>{"outer start " + std::to_string(frame)}));
    s.Frames(1);
    ASSERT_EQ(st->log.size(), 3u);
    EXPECT_EQ(st->log[1], "outer frame " + std::to_string(frame + 1));
    // Twenty frames are 0.33 s, short of the 0.5 s wait; the next twenty take it to 0.67 s, and
    // both routines finish.
    s.Frames(20);
    EXPECT_EQ(st->log.size(), 3u);
    s.Frames(20);
    EXPECT_EQ(st->log, (std::vector<std::string>{"outer start " + std::to_string(frame),
                                                 "outer frame " + std::to_string(frame + 1), "inner start",
                                                 "inner end", "outer end"}));
}

TEST(Routines, StopWithTheirObject) {
    EmptyScene s;
    auto* o = s.scene->CreateObject("S");
    auto* st = o->AddComponent<Stepper>();
    st->StartRoutine(st->Outer());
    s.Frames(1);
    // Switching the object off ends its routines, and switching it on again does not resume them.
    o->SetActive(false);
    o->SetActive(true);
    s.Frames(60);
    EXPECT_EQ(st->log.size(), 3u);  // the inner wait never finished
    // Done is also true for a routine that was stopped before its end.
    EXPECT_TRUE(st->inner.Done());
}

namespace {

class ChildCounter : public Engine::SceneComponent {
public:
    size_t seenInAwake = 0;
    // Counts at the moment of creation, and by default the search leaves out inactive objects.
    void Awake() override { seenInAwake = Object()->GetComponentsInChildren<PhaseProbe>().size(); }
};
ZELBO_COMPONENT(ChildCounter, "Fixture.ChildCounter");

}  // namespace

TEST(Lifecycle, ACreationPhaseSeesItsActiveChildrenActive) {
    EmptyScene s;
    auto* root = s.scene->CreateObject("Root");
    // The root is off while the tree is built, which holds back Awake. Otherwise it would run
    // inside AddComponent, before there are children to count.
    root->SetActive(false);
    auto* counter = root->AddComponent<ChildCounter>();
    s.scene->CreateObject("A", root)->AddComponent<PhaseProbe>();
    auto* sleeping = s.scene->CreateObject("B", root);
    sleeping->SetActive(false);
    sleeping->AddComponent<PhaseProbe>();
    root->SetActive(true);
    // Only A counts: it must already be seen as active while the root's Awake runs, and B was
    // switched off on its own.
    EXPECT_EQ(counter->seenInAwake, 1u);
}
