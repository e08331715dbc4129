/*
 * Exercises binding, injection and service lifecycle in a dependency container, first inside a
 * running scene and then with containers standing alone. In the scene, bindings are registered
 * before the components that need them are added, because a component gets its dependencies while
 * it is being added, ahead of its Awake. The same binding can give different results for different
 * receivers, depending on what sits beside them, the id asked for and the receiver's type. The
 * standalone tests cover the order of lifecycle calls, lookup through a parent container and the
 * error for a missing binding.
 */
#include "engine/di/DependencyContainer.h"

#include <gtest/gtest.h>

#include "engine/di/Installer.h"
#include "support/Fixtures.h"

using namespace Engine;

namespace {

// Writes each lifecycle call to a journal the test supplies; log is dereferenced unchecked, so it
// must be set before the container calls any of these. The hub is a required injection.
struct Service : IInitializable, ITickable, IDisposable {
    std::vector<std::string>* log = nullptr;
    SignalHub* hub = nullptr;
    void Initialize() override { log->push_back("init"); }
    void Tick() override { log->push_back("tick"); }
    void Dispose() override { log->push_back("dispose"); }
    static void Describe(TypeBuilder<Service>& t) { t.Inject("hub", &Service::hub); }
};

class IViewer {
public:
    virtual ~IViewer() = default;
};

class Viewer : public IViewer, public SceneComponent {};
ZELBO_COMPONENT(Viewer, "Fixture.Viewer");

class Part : public SceneComponent {};
ZELBO_COMPONENT(Part, "Fixture.Part");

// Receives one dependency per kind of binding under test. Those described with a final true may
// stay null when nothing fits; service has no such flag. The "child" id separates childPart from
// part, which has the same type.
class Needy : public SceneComponent {
public:
    Service* service = nullptr;
    IViewer* viewer = nullptr;
    Part* part = nullptr;
    Part* childPart = nullptr;
    int* special = nullptr;
    Viewer* constructedWith = nullptr;
    bool injectedBeforeAwake = false;
    void Construct(Viewer* v) { constructedWith = v; }
    void Awake() override { injectedBeforeAwake = service != nullptr; }
    static void Describe(TypeBuilder<Needy>& t) {
        t.Inject("service", &Needy::service);
        t.Inject("viewer", &Needy::viewer, "", true);
        t.Inject("part", &Needy::part, "", true);
        t.Inject("childPart", &Needy::childPart, "child", true);
        t.Inject("special", &Needy::special, "", true);
        t.Construct(&Needy::Construct);
    }
};
ZELBO_COMPONENT(Needy, "Fixture.Needy");

// Asks for the same int pointer as Needy, so the two together show whether a binding limited to
// one receiver type leaks to another.
class Other : public SceneComponent {
public:
    int* special = nullptr;
    static void Describe(TypeBuilder<Other>& t) { t.Inject("special", &Other::special, "", true); }
};
ZELBO_COMPONENT(Other, "Fixture.Other");

}  // namespace

TEST(DependencyContainer, BindingKindsResolveForEachReceiver) {
    Fixture::Harness h;
    ASSERT_TRUE(h.runtime->Start("Splash"));
    h.Frames(1);
    Scene* scene = h.runtime->Scenes().GetActiveScene();
    DependencyContainer& container = *h.runtime->Scenes().ContainerOf(scene);
    std::vector<std::string> log;
    auto* service = container.Own(std::make_unique<Service>());
    service->log = &log;
    container.InstallSignalHub();
    container.Bind<Service>().FromInstance(service).AsSingle();
    // Queued objects get their fields at InjectQueued, by which time the hub has been installed.
    container.QueueForInject(service);
    container.BindInterfacesTo<Viewer, IViewer>().FromComponentSibling();
    container.Bind<Viewer>().FromComponentInHierarchy().AsSingle();
    // Two bindings for one type can stand side by side because the second carries an id; a request
    // without an id gets this one.
    container.Bind<Part>().FromComponentSibling().AsTransient();
    container.Bind<Part>().FromComponentInChildren().WithId("child");
    int special = 42;
    container.Bind<int>().FromInstance(&special).WhenInjectedInto<Needy>();
    container.InjectQueued();
    EXPECT_EQ(service->hub, container.Hub());

    auto* a = scene->CreateObject("A");
    a->AddComponent<Viewer>();
    auto* aPart = a->AddComponent<Part>();
    auto* deep = scene->CreateObject("Deep", scene->CreateObject("Mid", a));
    // Deep is an inactive grandchild with a Part of its own, so the children lookup has a second
    // candidate besides the Part on A.
    deep->SetActive(false);
    auto* deepPart = deep->AddComponent<Part>();
    (void)deepPart;
    // Added after Viewer and Part, since injection happens during this call and sibling lookups
    // can only find what is already on the object.
    auto* needy = a->AddComponent<Needy>();
    EXPECT_TRUE(needy->injectedBeforeAwake);
    EXPECT_EQ(needy->viewer, static_cast<IViewer*>(a->GetComponent<Viewer>()));
    EXPECT_EQ(needy->part, aPart);
    EXPECT_EQ(needy->childPart, aPart);  // the receiver's own object comes first
    EXPECT_EQ(needy->special, &special);
    EXPECT_EQ(needy->constructedWith, a->GetComponent<Viewer>());

    auto* b = scene->CreateObject("B");
    // B has neither a Viewer nor a Part, so its sibling lookups give null, while the hierarchy
    // binding still reaches the Viewer on A.
    auto* bNeedy = b->AddComponent<Needy>();
    auto* other = b->AddComponent<Other>();
    EXPECT_EQ(bNeedy->viewer, nullptr);  // no sibling viewer on B
    EXPECT_EQ(bNeedy->part, nullptr);
    EXPECT_EQ(bNeedy->constructedWith, a->GetComponent<Viewer>());  // in hierarchy, single
    EXPECT_EQ(other->special, nullptr);                              // only for Needy

}

// Initialize runs twice but "init" is logged once. Nobody calls Dispose by hand: "dispose" comes
// from the container's destructor at the end of the inner scope, which is why the service and its
// log are declared outside it.
TEST(DependencyContainer, PlainServicesAreInitialisedTickedAndDisposedInTurn) {
    std::vector<std::string> log;
    Service s;
    s.log = &log;
    {
        DependencyContainer c;
        c.Bind<Service>().FromInstance(&s);
        c.Tick();  // ticking needs no initialise step
        c.Initialize();
        c.Initialize();
    }
    EXPECT_EQ(log, (std::vector<std::string>{"tick", "init", "dispose"}));
}

TEST(DependencyContainer, ChildContainersSeeTheParentAndAMissingBindingIsReported) {
    DependencyContainer parent;
    int value = 5;
    parent.Bind<int>().FromInstance(&value);
    DependencyContainer child(&parent);
    EXPECT_EQ(child.Resolve<int>(), &value);
    // Resolving something unbound quietly returns null; injecting a required field that is
    // unbound, as below, throws instead.
    EXPECT_EQ(parent.Resolve<Service>(), nullptr);
    Service s;
    try {
        // Neither the child nor its parent has a hub, so the error must name the field and the
        // type it wanted.
        child.Inject(&s, TypeOf<Service>(), InjectContext{});
        ADD_FAILURE() << "no error for the missing hub";
    } catch (const InjectionError& e) {
        EXPECT_NE(std::string(e.what()).find("nothing is bound for field 'hub' (Engine::SignalHub)"),
                  std::string::npos)
            << e.what();
    }
}
