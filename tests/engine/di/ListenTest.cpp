// Listeners declared in a description follow the component's enabled state (and a service's initialise and
// dispose steps); a required collaborator that finds nothing stops the scene load before anything runs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/di/DependencyContainer.h"
#include "support/Fixtures.h"

using namespace Engine;

namespace {

struct ToneSignal {
    int Value = 0;
    static void Describe(TypeBuilder<ToneSignal>& t) { t.Field("Value", &ToneSignal::Value); }
};
ZELBO_SIGNAL(ToneSignal, "Fixture.ToneSignal");

std::vector<std::string> g_heard;

/// Fires from its own enable and disable phases: it must hear neither of its own fires.
class Hearer : public SceneComponent {
public:
    SignalHub* hub = nullptr;
    std::string name = "hearer";
    void OnEnable() override { hub->Fire(ToneSignal{-1}); }
    void OnDisable() override { hub->Fire(ToneSignal{-2}); }
    void Heard() { g_heard.push_back(name + ":plain"); }
    static void Describe(TypeBuilder<Hearer>& t) {
        t.Inject("hub", &Hearer::hub);
        t.Listen<ToneSignal, &Hearer::Heard>();
    }
};
ZELBO_COMPONENT(Hearer, "Fixture.Hearer");

class LoudHearer : public Hearer {
public:
    void HeardValue(const ToneSignal& s) { g_heard.push_back(name + ":" + std::to_string(s.Value)); }
    static void Describe(TypeBuilder<LoudHearer>& t) {
        t.Listen<ToneSignal, &LoudHearer::HeardValue>();
        t.Base<Hearer>();
    }
};
ZELBO_COMPONENT(LoudHearer, "Fixture.LoudHearer");

struct Tuner : IInitializable, IDisposable {
    std::vector<std::string> log;
    void Initialize() override { log.push_back("init"); }
    void Dispose() override { log.push_back("dispose"); }
    void Heard(const ToneSignal& s) { log.push_back("heard " + std::to_string(s.Value)); }
    static void Describe(TypeBuilder<Tuner>& t) { t.Listen<ToneSignal, &Tuner::Heard>(); }
};

class NeedsHub : public SceneComponent {
public:
    SignalHub* hub = nullptr;
    int* spare = nullptr;
    void Construct(SignalHub*) {}
    void Awake() override { Fixture::PhaseProbe::Journal().push_back("needs:Awake"); }
    void Heard() {}
    static void Describe(TypeBuilder<NeedsHub>& t) {
        t.Inject("hub", &NeedsHub::hub);
        t.Inject("spare", &NeedsHub::spare, "", true);
        t.Construct(&NeedsHub::Construct);
        t.Listen<ToneSignal, &NeedsHub::Heard>();
    }
};
ZELBO_COMPONENT(NeedsHub, "Fixture.NeedsHub");

}  // namespace

TEST(Listen, SubscribesAfterEnableUnsubscribesBeforeDisableInDeclarationOrder) {
    Fixture::Harness h;
    ASSERT_TRUE(h.runtime->Start("Splash"));
    h.Frames(1);
    Scene* scene = h.runtime->Scenes().GetActiveScene();
    DependencyContainer& container = *h.runtime->Scenes().ContainerOf(scene);
    SignalHub& hub = container.InstallSignalHub();
    container.DeclareSignal<ToneSignal>(true);
    g_heard.clear();

    auto* a = scene->CreateObject("A")->AddComponent<Hearer>();
    a->name = "a";
    auto* b = scene->CreateObject("B")->AddComponent<LoudHearer>();
    b->name = "b";
    // b's enable fire reached a only.
    EXPECT_EQ(g_heard, (std::vector<std::string>{"a:plain"}));

    // A description that lists its own listener before taking over the base's keeps that order.
    g_heard.clear();
    hub.Fire(ToneSignal{7});
    EXPECT_EQ(g_heard, (std::vector<std::string>{"a:plain", "b:7", "b:plain"}));

    g_heard.clear();
    b->SetEnabled(false);  // its disable fire reaches a only
    hub.Fire(ToneSignal{8});
    EXPECT_EQ(g_heard, (std::vector<std::string>{"a:plain", "a:plain"}));

    g_heard.clear();
    b->SetEnabled(true);
    hub.Fire(ToneSignal{9});  // enabled again: subscribed once
    EXPECT_EQ(g_heard, (std::vector<std::string>{"a:plain", "a:plain", "b:9", "b:plain"}));

    b->Object()->Destroy();
    h.Frames(1);
    EXPECT_EQ(hub.SubscriberCount<ToneSignal>(), 1u);
}

TEST(Listen, AServiceListensFromItsInitialiseStepToItsDisposeStep) {
    Tuner tuner;
    DependencyContainer c;
    SignalHub& hub = c.InstallSignalHub();
    c.DeclareSignal<ToneSignal>(true);
    c.Bind<Tuner>().FromInstance(&tuner);
    c.BindInterfacesTo<Tuner, IInitializable>().FromInstance(&tuner);  // one subscription all the same
    hub.Fire(ToneSignal{1});
    c.Initialize();
    hub.Fire(ToneSignal{2});
    c.Dispose();
    hub.Fire(ToneSignal{3});
    EXPECT_EQ(tuner.log, (std::vector<std::string>{"init", "heard 2", "dispose"}));
}

TEST(Injection, AMissingRequiredCollaboratorStopsTheSceneLoadWithOneReadableError) {
    Fixture::Harness h;
    ASSERT_TRUE(h.runtime->Start("Splash"));
    h.Frames(1);
    Fixture::PhaseProbe::Journal().clear();
    LogCapture log;
    h.runtime->Scenes().LoadScene("Unbound", LoadSceneMode::Additive);
    h.Frames(2);
    EXPECT_FALSE(h.runtime->Scenes().IsSceneLoaded("Unbound"));
    EXPECT_EQ(h.runtime->Scenes().LoadErrors(), 1);
    ASSERT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(
        log.Contains("Unbound.json: object 'Holder/Needs', component Fixture.NeedsHub: nothing is bound for "
                     "field 'hub' (Engine::SignalHub), Construct parameter 1 (Engine::SignalHub), signal "
                     "listeners (Engine::SignalHub)",
                     LogLevel::Error))
        << log.Entries()[0].text;
    EXPECT_TRUE(Fixture::PhaseProbe::Journal().empty());  // not even the objects before it came up

    // Added to a running scene, such a component is reported and never runs.
    log.Clear();
    auto* late = h.runtime->Scenes().GetActiveScene()->CreateObject("Late")->AddComponent<NeedsHub>();
    EXPECT_TRUE(late->IsDestroyed());
    EXPECT_TRUE(
        log.Contains("component Fixture.NeedsHub: nothing is bound for field 'hub'", LogLevel::Error));
    h.Frames(1);
    EXPECT_TRUE(Fixture::PhaseProbe::Journal().empty());
}
