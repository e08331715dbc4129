/*
 * Tests a signal hub: signals are declared, handlers subscribe as a receiver with a method or as a
 * callable under an owner key, and Fire calls them in subscription order. Much of it concerns
 * changes made while a fire is running, such as handlers that remove themselves, fire again, drop
 * others or throw. Observers are registered on the class rather than on one hub and see fires
 * along with the signal's type. Listeners write to a shared journal, which the fixture clears
 * before each test, so the expected vectors give both who was called and in what order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/di/SignalHub.h"

using namespace Engine;

namespace {

struct PingSignal {
    int Value = 0;
    static void Describe(TypeBuilder<PingSignal>& t) { t.Field("Value", &PingSignal::Value); }
};
ZELBO_SIGNAL(PingSignal, "PingSignal");
struct LevelishSignal {};
ZELBO_SIGNAL(LevelishSignal, "LevelishSignal");
struct UndeclaredSignal {};

std::vector<std::string> g_calls;

// Each method behaves differently when called: plain, taking the signal's value, removing itself,
// or firing again. Those that touch hub need it set at construction.
struct Listener {
    std::string name;
    SignalHub* hub = nullptr;
    void OnPing() { g_calls.push_back(name + ":plain"); }
    void Mark() { g_calls.push_back("mark"); }
    void MarkToo() { g_calls.push_back("mark"); }  // the same body: still another handler
    void OnPingValue(const PingSignal& s) { g_calls.push_back(name + ":" + std::to_string(s.Value)); }
    void Unhook() {
        g_calls.push_back(name + ":unhook");
        hub->Unsubscribe<PingSignal, &Listener::Unhook>(this);
    }
    void Refire(const PingSignal& s) {
        g_calls.push_back(name + ":refire" + std::to_string(s.Value));
        // The check on 1 ends the recursion: the nested fire carries 2, which fires nothing
        // further.
        if (s.Value == 1) hub->Fire(PingSignal{2});
    }
};

struct HubTest : ::testing::Test {
    SignalHub hub;
    void SetUp() override {
        g_calls.clear();
        // The flag marks a signal as optional, meaning a fire without subscribers passes silently;
        // LevelishSignal is declared without it and so warns.
        hub.DeclareSignal<PingSignal>(true);
        hub.DeclareSignal<LevelishSignal>(false);
    }
};

}  // namespace

// Listener a subscribes first and last with b in between, so calls grouped by receiver would give
// a different order from the one expected.
TEST_F(HubTest, DeliversInSubscriptionOrderToBothHandlerForms) {
    Listener a{"a"}, b{"b"};
    hub.Subscribe<PingSignal, &Listener::OnPingValue>(&a);
    hub.Subscribe<PingSignal, &Listener::OnPing>(&b);
    hub.Subscribe<PingSignal, &Listener::OnPing>(&a);
    hub.Fire(PingSignal{7});
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a:7", "b:plain", "a:plain"}));
}

TEST_F(HubTest, UnsubscribeMatchesReceiverAndMethodOnly) {
    Listener a{"a"}, b{"b"};
    hub.Subscribe<PingSignal, &Listener::OnPing>(&a);
    hub.Subscribe<PingSignal, &Listener::OnPing>(&b);
    hub.Subscribe<PingSignal, &Listener::OnPingValue>(&a);
    hub.Unsubscribe<PingSignal, &Listener::OnPing>(&a);  // b's same-named method stays
    hub.Fire(PingSignal{1});
    EXPECT_EQ(g_calls, (std::vector<std::string>{"b:plain", "a:1"}));
    // The pair is already gone, so a second Unsubscribe throws, while TryUnsubscribe accepts that
    // there is nothing to remove.
    EXPECT_THROW((hub.Unsubscribe<PingSignal, &Listener::OnPing>(&a)), std::logic_error);
    EXPECT_NO_THROW((hub.TryUnsubscribe<PingSignal, &Listener::OnPing>(&a)));
    hub.Subscribe<PingSignal, &Listener::Mark>(&b);
    // Some linkers fold functions with identical bodies into one address, so telling Mark from
    // MarkToo takes more than comparing where the code lives.
    EXPECT_THROW((hub.Unsubscribe<PingSignal, &Listener::MarkToo>(&b)), std::logic_error);
    // The three left are b's OnPing, a's OnPingValue and b's Mark; the failed attempts removed
    // nothing.
    EXPECT_EQ(hub.SubscriberCount<PingSignal>(), 3u);
}

// Firing 1 calls a, which unhooks itself, then b, which fires 2 from inside. That nested fire
// finds a already gone and reaches only b, so "a:unhook" appears once. The late listener joins
// after both fires have ended and hears neither.
TEST_F(HubTest, AFireReachesTheSubscribersPresentWhenItBeganAndIsReentrant) {
    Listener a{"a", &hub}, b{"b", &hub}, late{"late", &hub};
    hub.Subscribe<PingSignal, &Listener::Unhook>(&a);  // removes itself during the fire
    hub.Subscribe<PingSignal, &Listener::Refire>(&b);  // fires again from inside
    hub.Fire(PingSignal{1});
    hub.Subscribe<PingSignal, &Listener::OnPing>(&late);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a:unhook", "b:refire1", "b:refire2"}));
}

TEST_F(HubTest, WarnsOnlyForNonOptionalSignalsWithoutSubscribersAndRefusesUndeclared) {
    LogCapture log;
    hub.Fire(PingSignal{});
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
    hub.Fire(LevelishSignal{});
    EXPECT_TRUE(log.Contains("LevelishSignal", LogLevel::Warning));
    Listener a{"a"};
    EXPECT_THROW(hub.Fire(UndeclaredSignal{}), std::logic_error);
    EXPECT_THROW((hub.Subscribe<UndeclaredSignal, &Listener::OnPing>(&a)), std::logic_error);
}

TEST_F(HubTest, ObserversSeeEveryFireWithItsFields) {
    std::vector<std::string> seen;
    Listener a{"a"};
    hub.Subscribe<PingSignal, &Listener::OnPing>(&a);
    hub.Fire(PingSignal{2});  // fired unobserved first: the observer must still see the next fire
    const int h = SignalHub::AddObserver([&](const TypeInfo& t, const void* s) {
        seen.push_back(t.name + "=" + std::to_string(static_cast<const PingSignal*>(s)->Value));
    });
    hub.Fire(PingSignal{3});
    // Observers outlive any single hub, and this one captures a local by reference, so it has to
    // be removed before the test returns.
    SignalHub::RemoveObserver(h);
    hub.Fire(PingSignal{4});
    EXPECT_EQ(seen, (std::vector<std::string>{"PingSignal=3"}));
}

TEST_F(HubTest, DeclarationsGoWithTheirOwner) {
    int owner = 0;
    struct Local {};
    // The owner's address serves as the key that RemoveDeclarations matches later; its value is
    // not used.
    hub.DeclareSignal<Local>(true, &owner);
    EXPECT_TRUE(hub.IsDeclared<Local>());
    hub.RemoveDeclarations(&owner);
    EXPECT_FALSE(hub.IsDeclared<Local>());
}

// During the first fire the first handler drops both owners, yet "second1" is still heard because
// the fire had already begun. The second fire finds only the listener, which leaves one subscriber
// and two "a:plain" entries.
TEST_F(HubTest, OwnerHandlersLeaveByOwnerAndOutliveAFireThatDropsThem) {
    int first = 0, second = 0;
    std::vector<std::string> seen;
    hub.Subscribe<PingSignal>(&first, [&](const PingSignal& s) {
        seen.push_back("first" + std::to_string(s.Value));
        hub.UnsubscribeOwner(&second);  // drops a handler this fire still reaches
        hub.UnsubscribeOwner(&first);
    });
    // The captured string lives inside the handler, so reading it after the owner was dropped
    // requires the hub to keep the handler alive until the fire ends.
    hub.Subscribe<PingSignal>(&second, [&, tag = std::string("second")](const PingSignal& s) {
        seen.push_back(tag + std::to_string(s.Value));
    });
    Listener a{"a"};
    hub.Subscribe<PingSignal, &Listener::OnPing>(&a);
    hub.Fire(PingSignal{1});
    hub.Fire(PingSignal{2});
    EXPECT_EQ(seen, (std::vector<std::string>{"first1", "second1"}));
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a:plain", "a:plain"}));
    EXPECT_EQ(hub.SubscriberCount<PingSignal>(), 1u);
}

// The throwing handler is subscribed first, so the listener's entry proves that delivery went on
// past the exception, which is logged as an error.
TEST_F(HubTest, AFailingHandlerIsLoggedAndTheOthersStillRun) {
    LogCapture log;
    int owner = 0;
    hub.Subscribe<PingSignal>(&owner, [](const PingSignal&) { throw std::runtime_error("broken handler"); });
    Listener a{"a"};
    hub.Subscribe<PingSignal, &Listener::OnPingValue>(&a);
    hub.Fire(PingSignal{5});
    EXPECT_TRUE(log.Contains("broken handler", LogLevel::Error));
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a:5"}));
}

// Something thrown that is not a std::exception goes on to the caller, and the fire still ends: a handler
// dropped afterwards is freed at once (a hub left counted as mid-fire would keep its list for good).
TEST_F(HubTest, AFireLeftByAThrownNonStandardValueStillEnds) {
    auto token = std::make_shared<int>(0);
    std::weak_ptr<int> alive = token;
    int keeper = 0, thrower = 0;
    // The token is moved into the handler, leaving the subscription as its only owner; the weak
    // pointer therefore expires exactly when the hub frees that handler.
    hub.Subscribe<PingSignal>(&keeper, [token = std::move(token)](const PingSignal&) {});
    hub.Subscribe<PingSignal>(&thrower, [](const PingSignal&) { throw 7; });
    EXPECT_THROW(hub.Fire(PingSignal{1}), int);
    hub.UnsubscribeOwner(&keeper);
    EXPECT_TRUE(alive.expired());
}

// Fire 1 adds the second observer, which misses that fire. Fire 2 removes it, but it still sees 2
// because it was present when the notice began. Fire 3 reaches only the first.
TEST_F(HubTest, ObserversAddedOrRemovedDuringANoticeTakeEffectFromTheNextFire) {
    std::vector<std::string> seen;
    int second = 0;
    const int first = SignalHub::AddObserver([&](const TypeInfo&, const void* s) {
        const int value = static_cast<const PingSignal*>(s)->Value;
        seen.push_back("first" + std::to_string(value));
        if (value == 1)
            second = SignalHub::AddObserver([&](const TypeInfo&, const void* x) {
                seen.push_back("second" + std::to_string(static_cast<const PingSignal*>(x)->Value));
            });
        if (value == 2) SignalHub::RemoveObserver(second);
    });
    hub.Fire(PingSignal{1});
    hub.Fire(PingSignal{2});
    hub.Fire(PingSignal{3});
    SignalHub::RemoveObserver(first);
    EXPECT_EQ(seen, (std::vector<std::string>{"first1", "first2", "second2", "first3"}));
}

// Two hubs take turns firing one signal type, so anything remembered per type rather than per hub
// would send a value to the wrong listener. Value 5 appears nowhere because a had left its hub by
// then, and other has only b.
TEST_F(HubTest, HubsFiringTheSameSignalReachOnlyTheirOwnSubscribers) {
    Listener a{"a"}, b{"b"};
    hub.Subscribe<PingSignal, &Listener::OnPingValue>(&a);
    {
        SignalHub other;
        other.DeclareSignal<PingSignal>(true);
        other.Subscribe<PingSignal, &Listener::OnPingValue>(&b);
        hub.Fire(PingSignal{1});
        other.Fire(PingSignal{2});
        hub.Fire(PingSignal{3});
        hub.Unsubscribe<PingSignal, &Listener::OnPingValue>(&a);  // a change while the other fired last
        other.Fire(PingSignal{4});
        hub.Fire(PingSignal{5});
        // Subscribed while the other hub still exists, so the last fire shows that destroying that
        // hub leaves this subscription working.
        hub.Subscribe<PingSignal, &Listener::OnPing>(&a);
    }
    hub.Fire(PingSignal{6});  // after the other hub is gone
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a:1", "b:2", "a:3", "b:4", "a:plain"}));
}
